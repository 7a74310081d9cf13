#pragma once
// Quaternion: a rotation in three dimensions, as a unit quaternion (x, y, z, w), the identity by
// default. Euler angles are in degrees and turn an object about z first, then x, then y, each
// about the parent's axes.
//
//   const Quaternion tilt = Quaternion::FromEuler({0, 90, 0});
//   rotation = rotation * tilt;   // tilt first, then rotation: a turn about the object's own axes

#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion FromEuler(Vector3 degrees);
    // The turn of angle radians about a unit axis.
    static Quaternion AngleAxis(float radians, Vector3 axis);
    // From a towards b by t (clamped to 0 .. 1), along the shorter way, normalised.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);

    // Angles in (-180, 180], x in [-90, 90]; at x = ±90 the whole turn about the vertical is y's.
    Vector3 ToEuler() const;
    // Scaled to length 1; the identity for a zero quaternion.
    Quaternion Normalised() const;

    // The rotation other, then this one.
    Quaternion operator*(const Quaternion& other) const;
    // The vector turned by the rotation.
    Vector3 Rotate(Vector3 vector) const;

    bool operator==(const Quaternion&) const = default;
    std::string ToString() const;
};
ENGINE_VALUE_TYPE(Quaternion)

}  // namespace engine
