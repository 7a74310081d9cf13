#include "engine/physics/PhysicsBody.h"

#include <gtest/gtest.h>

#include "engine/loop/Runtime.h"

namespace {

using engine::PhysicsBody;
using engine::Vector3;

TEST(PhysicsBodyTest, TorqueSpinsOnlyADynamicAwakeBodyAndKinematicStopsIt) {
    engine::Runtime runtime(1);
    PhysicsBody& body = runtime.CreateObject("body").Attach<PhysicsBody>();
    runtime.RunFrame(0.5);

    body.AddTorque({0, 0, 4});  // asleep: ignored
    runtime.RunFrame(0.5);
    EXPECT_EQ(body.Spin(), (Vector3{}));

    body.WakeUp();
    body.AddTorque({0, 0, 4});
    runtime.RunFrame(0.5);
    EXPECT_EQ(body.Spin(), (Vector3{0, 0, 2})) << "torque x game seconds";
    runtime.RunFrame(0.5);
    EXPECT_DOUBLE_EQ(body.Angle(), 2.0) << "the spin keeps turning it";

    runtime.GetTime().SetScale(0);
    body.AddTorque({0, 0, 4});
    runtime.RunFrame(0.5);
    EXPECT_EQ(body.Spin(), (Vector3{0, 0, 2})) << "no game time, no change";
    runtime.GetTime().SetScale(1);

    body.SetKinematic(true);
    EXPECT_EQ(body.Spin(), (Vector3{}));
    EXPECT_FALSE(body.IsAwake());
    body.WakeUp();
    body.AddTorque({0, 0, 4});
    runtime.RunFrame(0.5);
    EXPECT_EQ(body.Spin(), (Vector3{})) << "code alone moves a kinematic body";
}

}  // namespace
