#pragma once
// The group of a daily mission.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class DailyMissionType : int32_t {
    Game = 0,
    Level = 1,
    Collect = 2,
};
ENGINE_ENUM(DailyMissionType, Game, Level, Collect)

}  // namespace Vantor::Quillan
