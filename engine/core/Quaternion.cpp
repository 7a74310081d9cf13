#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/text/Format.h"

namespace engine {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// Past this sine of the x angle the other two angles turn about one axis.
constexpr double kGimbalSine = 0.999999;

Quaternion AboutAxis(double degrees, int axis) {
    const double half = degrees * kRadiansPerDegree * 0.5;
    const auto s = static_cast<float>(std::sin(half));
    Quaternion q{0, 0, 0, static_cast<float>(std::cos(half))};
    (axis == 0 ? q.x : axis == 1 ? q.y : q.z) = s;
    return q;
}

float ToDegrees(double radians) { return static_cast<float>(radians / kRadiansPerDegree); }

}  // namespace

Quaternion Quaternion::FromEuler(Vector3 degrees) {
    return AboutAxis(degrees.y, 1) * AboutAxis(degrees.x, 0) * AboutAxis(degrees.z, 2);
}

Quaternion Quaternion::AngleAxis(float radians, Vector3 axis) {
    const float half = radians / 2;
    const float sine = std::sin(half);
    return {axis.x * sine, axis.y * sine, axis.z * sine, std::cos(half)};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // q and -q are the same turn; taking b on a's side goes the shorter way.
    const float side = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0 ? -1.0f : 1.0f;
    const Quaternion mixed{a.x + (side * b.x - a.x) * t, a.y + (side * b.y - a.y) * t,
                           a.z + (side * b.z - a.z) * t, a.w + (side * b.w - a.w) * t};
    // Halfway between opposite turns is no turn at all; b is as good an answer as any.
    if (mixed == Quaternion{0, 0, 0, 0}) return b;
    return mixed.Normalised();
}

Vector3 Quaternion::ToEuler() const {
    const double qx = x, qy = y, qz = z, qw = w;
    const double sineX = std::clamp(2 * (qw * qx - qy * qz), -1.0, 1.0);
    if (std::abs(sineX) > kGimbalSine) {
        const double turnY = std::atan2(2 * (qw * qy - qx * qz), 1 - 2 * (qy * qy + qz * qz));
        return {ToDegrees(std::asin(sineX)), ToDegrees(turnY), 0};
    }
    const double turnY = std::atan2(2 * (qx * qz + qw * qy), 1 - 2 * (qx * qx + qy * qy));
    const double turnZ = std::atan2(2 * (qx * qy + qw * qz), 1 - 2 * (qx * qx + qz * qz));
    return {ToDegrees(std::asin(sineX)), ToDegrees(turnY), ToDegrees(turnZ)};
}

Quaternion Quaternion::Normalised() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (!(length > 0) || !std::isfinite(length)) return {};
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::Rotate(Vector3 v) const {
    const Quaternion turned = *this * Quaternion{v.x, v.y, v.z, 0} * Quaternion{-x, -y, -z, w};
    return {turned.x, turned.y, turned.z};
}

std::string Quaternion::ToString() const { return Format("Quaternion({0}, {1}, {2}, {3})", x, y, z, w); }

}  // namespace engine
