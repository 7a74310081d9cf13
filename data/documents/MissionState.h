#pragma once
// Progress of a mission or achievement.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class MissionState : int32_t {
    Uncompleted = 0,
    Completed = 1,
    Claimed = 2,
};
ENGINE_ENUM(MissionState, Uncompleted, Completed, Claimed)

}  // namespace Vantor::Quillan
