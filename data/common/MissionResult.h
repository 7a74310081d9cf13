#pragma once
// The outcome of claiming a mission or setting a tutorial state.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class MissionResult : int32_t {
    Success = 0,
    InvalidMissionID = 1,
    UncompletedMission = 2,
    AlreadyClaimed = 3,
    NeedOnline = 4,
};
ENGINE_ENUM(MissionResult, Success, InvalidMissionID, UncompletedMission, AlreadyClaimed, NeedOnline)

}  // namespace Vantor::Quillan
