#pragma once
// IObjective: something that counts game events (a counter type and a value) until it completes;
// the ObjectiveManager feeds it. Tag identifies an objective to FindWithTag, by identity.

#include <cstdint>

#include "data/common/KPIType.h"

namespace Vantor::Quillan {

class IObjective {
public:
    virtual ~IObjective() = default;

    virtual const void* Tag() const = 0;
    virtual bool Completed() const = 0;
    virtual void ReceiveEvent(KPIType type, int32_t value) = 0;
    // Called once, after the objective has left the manager's list.
    virtual void OnComplete() = 0;
};

}  // namespace Vantor::Quillan
