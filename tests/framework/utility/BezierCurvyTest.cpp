#include "framework/utility/BezierCurvy.h"

#include <gtest/gtest.h>

#include "engine/core/Value.h"

namespace {

using engine::Vector3;
using Vantor::BezierCurvy;

TEST(BezierCurvy, RunsFromP0ToP1AlongTheHandles) {
    const Vector3 p0{0, 0, 0}, t0{0, 8, 0}, t1{8, 8, 4}, p1{8, 0, 8};
    struct Case {
        float f;
        Vector3 expected;
    };
    const Case cases[] = {
        {0, p0},
        {1, p1},
        {0.5f, {4, 6, 2.5f}},   // (p0 + 3 t0 + 3 t1 + p1) / 8
        {2, {-32, -48, 16}},    // not clamped: runs on past p1
    };
    for (const Case& c : cases) EXPECT_EQ(BezierCurvy::Bezier(t0, p0, p1, t1, c.f), c.expected) << c.f;
}

TEST(BezierCurvy, HandlesAreSceneData) {
    BezierCurvy curve;
    curve.SetPropertyValue("handleIn", engine::Value(Vector3{1, 2, 3}));
    curve.SetPropertyValue("handleInScale", engine::Value(0.5f));
    EXPECT_EQ(curve.GetPropertyValue("handleIn"), engine::Value(Vector3{1, 2, 3}));
    EXPECT_EQ(curve.GetPropertyValue("handleInScale"), engine::Value(0.5f));
}

}  // namespace
