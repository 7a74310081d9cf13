#pragma once
// The direction of a swipe across the companion (left-up to right-down and so on), or a circle.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ESwipeType : int32_t {
    LU2RD = 0,
    LD2RU = 1,
    RU2LD = 2,
    RD2LU = 3,
    Circle = 4,
};
ENGINE_ENUM(ESwipeType, LU2RD, LD2RU, RU2LD, RD2LU, Circle)

}  // namespace Vantor::Quillan
