#pragma once
// The swipe a gesture line asks for.

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class GustureType : int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    Null = 4,
};
ENGINE_ENUM(GustureType, Up, Down, Left, Right, Null)

}  // namespace Vantor::Quillan
