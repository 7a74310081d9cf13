#pragma once
// IMissionMessage: what a mission view reads and writes of a mission's progress, whether a plain
// mission (MissionMessage) or an achievement with levels (LevelMissionMessage). The records'
// generated accessors implement it.

#include <cstdint>

#include "data/documents/MissionState.h"

namespace Vantor::Quillan {

class IMissionMessage {
public:
    virtual const int32_t& MissionID() const = 0;
    virtual void SetMissionID(const int32_t& value) = 0;
    virtual const int32_t& CurrentValue() const = 0;
    virtual void SetCurrentValue(const int32_t& value) = 0;
    virtual const MissionState& State() const = 0;
    virtual void SetState(const MissionState& value) = 0;

protected:
    ~IMissionMessage() = default;
};

}  // namespace Vantor::Quillan
