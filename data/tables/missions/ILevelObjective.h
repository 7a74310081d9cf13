#pragma once
// ILevelObjective: an objective of several levels that reports each level it finishes before the
// whole objective completes.

#include "data/tables/missions/IObjective.h"

namespace Vantor::Quillan {

class ILevelObjective : public IObjective {
public:
    virtual void OnCurrentComplete() = 0;
    virtual bool CurrentLevelCompleted() const = 0;
};

}  // namespace Vantor::Quillan
