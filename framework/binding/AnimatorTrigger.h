#pragma once
// AnimatorTrigger: a trigger a view model pulls, held in a bindable property; the AnimatorBinder
// bound to that property fires (SetTrigger) or resets (ResetTrigger) its motion graph's trigger.
// Its events are "SetEvent" and "ResetEvent" in the type table.

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Vantor {

class AnimatorTrigger final : public engine::Object {
    ENGINE_OBJECT(AnimatorTrigger, engine::Object)
public:
    engine::Event<> SetEvent;
    engine::Event<> ResetEvent;

    void SetTrigger() { SetEvent.Raise(); }
    void ResetTrigger() { ResetEvent.Raise(); }

private:
    static void Describe(engine::TypeBuilder<AnimatorTrigger>& t);
};

}  // namespace Vantor
