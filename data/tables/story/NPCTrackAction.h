#pragma once
// A companion leaving or coming back, and why.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class NPCTrackAction : int32_t {
    TravelLeave = 0,
    TravelAppear = 1,
    WorkLeave = 2,
    WorkAppear = 3,
    SleepLeave = 4,
    SleepAppear = 5,
};
ENGINE_ENUM(NPCTrackAction, TravelLeave, TravelAppear, WorkLeave, WorkAppear, SleepLeave, SleepAppear)

}  // namespace Vantor::Quillan
