#pragma once
// LevelTaskHook: the level task view model (TaskViewModel, a class of the screens) as the level
// score reaches it: a progress value of one KPI kind for the current level tasks of that kind.
// The view model installs itself (Hook.h); without one nothing is passed on.

#include "data/common/KPIType.h"
#include "framework/utility/Hook.h"

namespace Vantor::Quillan {

class LevelTaskHook : public Vantor::Hook<LevelTaskHook> {
public:
    virtual ~LevelTaskHook() = default;

    virtual void UpdateData(float /*value*/, KPIType /*type*/) {}
};

}  // namespace Vantor::Quillan
