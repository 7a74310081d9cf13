#pragma once
// Where content sits in a box: text in a label, children in a layout.

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace engine {

enum class Alignment : uint8_t {
    UpperLeft, UpperCentre, UpperRight, MiddleLeft, Middle, MiddleRight, LowerLeft, LowerCentre, LowerRight
};
ENGINE_ENUM(Alignment, UpperLeft, UpperCentre, UpperRight, MiddleLeft, Middle, MiddleRight, LowerLeft, LowerCentre,
            LowerRight)

// How far into the room left over the content sits: across (axis 0) from the left, down (axis 1)
// from the top; 0, 0.5 or 1.
constexpr float AlignmentFraction(Alignment alignment, int axis) {
    const int index = static_cast<int>(alignment);
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

}  // namespace engine
