#pragma once
// BezierCurvy: the cubic curve the flying reward items follow. Bezier is the whole of its run-time
// use. As a component it only keeps the handles of a curve laid out in scene data (handleIn,
// handleOut, handleInScale, and the source and target objects at its ends); nothing reads them
// while the game runs.

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Vantor {

class BezierCurvy : public engine::Component {
    ENGINE_OBJECT(BezierCurvy, engine::Component)
public:
    // The point at f of the curve from p0 (f = 0) to p1 (f = 1) with the control points t0 next to
    // p0 and t1 next to p1. Evaluated in double precision; f is not clamped, so values outside
    // 0 .. 1 run on past the ends.
    static engine::Vector3 Bezier(engine::Vector3 t0, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 t1, float f);

private:
    static void Describe(engine::TypeBuilder<BezierCurvy>& t);

    engine::Vector3 handleIn_;
    engine::Vector3 handleOut_;
    float handleInScale_ = 0;
    engine::Ref<engine::SceneObject> target_;
    engine::Ref<engine::SceneObject> source_;
};

}  // namespace Vantor
