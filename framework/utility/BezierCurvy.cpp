#include "framework/utility/BezierCurvy.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {
namespace {

float Coordinate(double t0, double p0, double p1, double t1, double f) {
    return static_cast<float>(p0 + 3 * f * (t0 - p0) + 3 * f * f * (p0 - 2 * t0 + t1) +
                              f * f * f * (p1 - p0 + 3 * t0 - 3 * t1));
}

}  // namespace

ENGINE_REGISTER(BezierCurvy)

void BezierCurvy::Describe(engine::TypeBuilder<BezierCurvy>& t) {
    t.Field("handleIn", &BezierCurvy::handleIn_);
    t.Field("handleOut", &BezierCurvy::handleOut_);
    t.Field("handleInScale", &BezierCurvy::handleInScale_);
    t.Field("target", &BezierCurvy::target_);
    t.Field("source", &BezierCurvy::source_);
}

engine::Vector3 BezierCurvy::Bezier(engine::Vector3 t0, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 t1, float f) {
    return {Coordinate(t0.x, p0.x, p1.x, t1.x, f), Coordinate(t0.y, p0.y, p1.y, t1.y, f),
            Coordinate(t0.z, p0.z, p1.z, t1.z, f)};
}

}  // namespace Vantor
