#pragma once
// An axis-aligned rectangle in the widget plane: its lower left corner and its size (y up).

#include "engine/core/Vector2.h"

namespace engine {

struct Rectangle {
    float x = 0, y = 0, width = 0, height = 0;

    static Rectangle FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The point at fractions of the size from the lower left corner ((1, 1) is the upper right).
    Vector2 PointAt(Vector2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }
    // Edges included.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }

    bool operator==(const Rectangle&) const = default;
};

}  // namespace engine
