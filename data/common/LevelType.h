#pragma once
// The kind of a level of the level mode: a level of tasks, an endless one, or a boss level.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class LevelType : int32_t {
    TaskLevel = 0,
    EndlessLevel = 1,
    BossLevel = 2,
};
ENGINE_ENUM(LevelType, TaskLevel, EndlessLevel, BossLevel)

}  // namespace Vantor::Quillan
