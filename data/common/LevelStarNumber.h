#pragma once
// Stars earned on a level.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class LevelStarNumber : int32_t {
    None = 0,
    One = 1,
    Two = 2,
    Three = 3,
};
ENGINE_ENUM(LevelStarNumber, None, One, Two, Three)

}  // namespace Vantor::Quillan
