#include "framework/utility/MathUtility.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/loop/Runtime.h"

namespace Vantor {
namespace {

float Dot(engine::Vector2 a, engine::Vector2 b) { return a.x * b.x + a.y * b.y; }
float Dot(engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

template <class V>
bool PointInTriangle(V point, V a, V b, V c) {
    const V ca = c - a, ba = b - a, pa = point - a;
    const float caca = Dot(ca, ca), caba = Dot(ca, ba), capa = Dot(ca, pa);
    const float baba = Dot(ba, ba), bapa = Dot(ba, pa);
    const float denominator = caca * baba - caba * caba;
    const float u = (baba * capa - caba * bapa) / denominator;
    const float w = (caca * bapa - caba * capa) / denominator;
    // A zero denominator makes u and w infinite or NaN, which fail every comparison below.
    return u >= 0 && u <= 1 && w >= 0 && w <= 1 && u + w <= 1;
}

}  // namespace

bool MathUtility::Approximately(float a, float b, float epsilon) { return std::fabs(a - b) < epsilon; }

int64_t MathUtility::ClampLong(int64_t value, int64_t min, int64_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

bool MathUtility::CheckPointInTriangle(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    return PointInTriangle(point, a, b, c);
}

bool MathUtility::CheckPointInTriangle(engine::Vector3 point, engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
    return PointInTriangle(point, a, b, c);
}

engine::Random& MathUtility::EngineRandom() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) throw engine::InvalidOperationError("The engine's random source needs a running engine");
    return runtime->GetRandom();
}

}  // namespace Vantor
