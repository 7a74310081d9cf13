#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using engine::Random;

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t next = a.NextBits();
        EXPECT_EQ(next, b.NextBits());
        differs |= next != c.NextBits();
    }
    EXPECT_TRUE(differs);
    a.Reseed(42);
    Random fresh(42);
    EXPECT_EQ(a.NextBits(), fresh.NextBits());
}

TEST(Random, IntCoversItsHalfOpenRangeOnly) {
    Random random(1);
    struct Case {
        int a, b;
        std::set<int> expected;
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}},
        {-2, 1, {-2, -1, 0}},
        {5, 5, {5}},
        {3, 0, {3, 2, 1}},  // reversed: (b, a]
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) seen.insert(random.Int(c.a, c.b));
        EXPECT_EQ(seen, c.expected) << c.a << ".." << c.b;
    }
    EXPECT_GE(random.Int(INT32_MIN, INT32_MAX), INT32_MIN);
}

TEST(Random, FloatStaysInsideBothEnds) {
    Random random(2);
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Float(-1.5f, 2.5f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.5f);
        const float reversed = random.Float(1.0f, 0.0f);
        ASSERT_GE(reversed, 0.0f);
        ASSERT_LE(reversed, 1.0f);
    }
    EXPECT_EQ(random.Float(3.0f, 3.0f), 3.0f);
}

TEST(Random, SpherePointsLieInsideOrOnTheUnitSphereAndReachEveryOctant) {
    Random random(3);
    std::set<int> octants;
    for (int i = 0; i < 2000; ++i) {
        const engine::Vector3 inside = random.InsideUnitSphere();
        ASSERT_LE(inside.x * inside.x + inside.y * inside.y + inside.z * inside.z, 1.0f);
        const engine::Vector3 on = random.OnUnitSphere();
        ASSERT_NEAR(std::sqrt(on.x * on.x + on.y * on.y + on.z * on.z), 1.0f, 1e-5f);
        octants.insert((on.x > 0) + 2 * (on.y > 0) + 4 * (on.z > 0));
    }
    EXPECT_EQ(octants.size(), 8u);
}

}  // namespace
