#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kNear = 1e-4f;
// Angles read back from floats near x = 90 are good to a few thousandths of a degree.
constexpr float kNearDegrees = 2e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what, float near = kNear) {
    EXPECT_NEAR(actual.x, expected.x, near) << what;
    EXPECT_NEAR(actual.y, expected.y, near) << what;
    EXPECT_NEAR(actual.z, expected.z, near) << what;
}

void ExpectNear(const Quaternion& a, const Quaternion& b) {
    EXPECT_NEAR(a.x, b.x, 1e-6f);
    EXPECT_NEAR(a.y, b.y, 1e-6f);
    EXPECT_NEAR(a.z, b.z, 1e-6f);
    EXPECT_NEAR(a.w, b.w, 1e-6f);
}

TEST(Quaternion, EulerAnglesTurnAboutZThenXThenYEachAboutTheParentsAxes) {
    struct Case {
        Vector3 degrees;
        Vector3 vector;
        Vector3 turned;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}, "no turn"},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, "y: x towards -z"},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}, "x: y towards z"},
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}, "z: x towards y"},
        // z first, then x: the x axis turned to y, then y turned to z.
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}, "z, then x"},
        // x first, then y: the y axis turned to z, then z turned to x.
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}, "x, then y"},
    };
    for (const Case& c : cases) ExpectNear(Quaternion::FromEuler(c.degrees).Rotate(c.vector), c.turned, c.what);
}

TEST(Quaternion, AProductTurnsByTheRightFactorFirstAndEulerAnglesReadBack) {
    const Quaternion yaw = Quaternion::FromEuler({0, 90, 0});
    const Quaternion roll = Quaternion::FromEuler({0, 0, 90});
    ExpectNear((yaw * roll).Rotate({1, 0, 0}), yaw.Rotate(roll.Rotate({1, 0, 0})), "roll, then yaw");
    ExpectNear((yaw * roll).ToEuler(), {0, 90, 90}, "the same turn as the Euler angles in their order", kNearDegrees);

    for (const Vector3 degrees : {Vector3{10, 20, 30}, Vector3{-45, 170, -120}, Vector3{89, -179, 5}}) {
        ExpectNear(Quaternion::FromEuler(degrees).ToEuler(), degrees, "read back", kNearDegrees);
    }
    const Vector3 lock = Quaternion::FromEuler({90, 30, 20}).ToEuler();
    EXPECT_NEAR(lock.x, 90, 0.1f);
    ExpectNear(Quaternion::FromEuler(lock).Rotate({1, 0, 0}), Quaternion::FromEuler({90, 30, 20}).Rotate({1, 0, 0}),
               "at x = 90 the other two angles become one turn, and the turn is the same");
}

TEST(Quaternion, NormalisingKeepsTheTurnAndMakesZeroTheIdentity) {
    const Quaternion scaled{0, 2, 0, 2};
    const Quaternion unit = scaled.Normalised();
    EXPECT_NEAR(std::sqrt(unit.x * unit.x + unit.y * unit.y + unit.z * unit.z + unit.w * unit.w), 1, kNear);
    ExpectNear(unit.Rotate({1, 0, 0}), {0, 0, -1}, "still a quarter turn about y");
    EXPECT_EQ(Quaternion({0, 0, 0, 0}).Normalised(), Quaternion());
}

TEST(Quaternion, ATurnAboutAnAxisInRadiansIsTheSameAsItsEulerAngles) {
    constexpr float quarter = std::numbers::pi_v<float> / 2;
    ExpectNear(Quaternion::AngleAxis(quarter, {0, 1, 0}), Quaternion::FromEuler({0, 90, 0}));
    ExpectNear(Quaternion::AngleAxis(quarter, {1, 0, 0}), Quaternion::FromEuler({90, 0, 0}));
    ExpectNear(Quaternion::AngleAxis(-quarter, {0, 0, 1}), Quaternion::FromEuler({0, 0, -90}));
}

TEST(Quaternion, LerpRunsFromOneTurnToTheOtherTheShorterWay) {
    constexpr float pi = std::numbers::pi_v<float>;
    const Quaternion none;
    const Quaternion turn = Quaternion::AngleAxis(2 * pi / 3, {0, 0, 1});
    ExpectNear(Quaternion::Lerp(none, turn, 0), none);
    ExpectNear(Quaternion::Lerp(none, turn, 1), turn);
    ExpectNear(Quaternion::Lerp(none, turn, 7), turn);  // t is clamped

    const Quaternion half = Quaternion::Lerp(none, turn, 0.5f);
    EXPECT_NEAR(half.z, std::sin(pi / 6), 1e-6f);
    EXPECT_NEAR(half.w, std::cos(pi / 6), 1e-6f);

    // -q is the same turn as q, and the way to it as short.
    const Quaternion negated{-turn.x, -turn.y, -turn.z, -turn.w};
    ExpectNear(Quaternion::Lerp(none, negated, 0.5f), half);
}

}  // namespace
