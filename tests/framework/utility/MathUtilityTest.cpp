#include "framework/utility/MathUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/loop/Runtime.h"

namespace {

using Vantor::MathUtility;

TEST(MathUtility, ApproximatelyIsStrict) {
    EXPECT_TRUE(MathUtility::Approximately(1.0f, 1.0625f, 0.125f));
    EXPECT_FALSE(MathUtility::Approximately(1.0f, 1.125f, 0.125f));
    EXPECT_FALSE(MathUtility::Approximately(3.0f, 3.0f, 0.0f));
    EXPECT_TRUE(MathUtility::Approximately(-0.5f, 0.5f, 1.5f));
}

TEST(MathUtility, ClampLong) {
    constexpr int64_t big = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t value, min, max, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {big, 0, big - 1, big - 1}, {5, 10, 0, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(MathUtility::ClampLong(c.value, c.min, c.max), c.expected) << c.value;
}

TEST(MathUtility, SwapExchangesThroughReferences) {
    std::string a = "left", b = "right";
    MathUtility::Swap(a, b);
    EXPECT_EQ(a, "right");
    EXPECT_EQ(b, "left");
}

TEST(MathUtility, CheckPointInTriangle) {
    using engine::Vector2;
    const Vector2 a{0, 0}, b{4, 0}, c{0, 4};
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{1, 1}, true},  {{0, 0}, true},   {{4, 0}, true},   {{2, 2}, true},  // corners and the long edge count
        {{2, 0}, true},  {{3, 3}, false},  {{-1, 1}, false}, {{1, -0.01f}, false}, {{5, 0}, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(MathUtility::CheckPointInTriangle(k.point, a, b, c), k.inside) << k.point.x << "," << k.point.y;
        // The order of the corners does not matter.
        EXPECT_EQ(MathUtility::CheckPointInTriangle(k.point, c, a, b), k.inside) << k.point.x << "," << k.point.y;
    }
    // The same test in 3D, for a point in the plane of the triangle.
    EXPECT_TRUE(MathUtility::CheckPointInTriangle(engine::Vector3{1, 1, 0}, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}));
    // Corners on one line enclose nothing.
    EXPECT_FALSE(MathUtility::CheckPointInTriangle(Vector2{1, 1}, {0, 0}, {2, 2}, {4, 4}));
}

TEST(MathUtility, ShuffleUsesTheEngineRandomSource) {
    std::vector<int> ordered(20);
    std::iota(ordered.begin(), ordered.end(), 0);
    const auto shuffled = [&](uint64_t seed) {
        engine::Runtime runtime(seed);
        std::vector<int> list = ordered;
        MathUtility::Shuffle(list);
        return list;
    };
    const std::vector<int> once = shuffled(7);
    EXPECT_EQ(shuffled(7), once);
    EXPECT_NE(shuffled(8), once);
    EXPECT_NE(once, ordered);
    EXPECT_TRUE(std::is_permutation(once.begin(), once.end(), ordered.begin()));

    engine::Runtime runtime(1);
    std::vector<int> empty, single{5};
    MathUtility::Shuffle(empty);
    MathUtility::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{5});
}

TEST(MathUtility, ShuffleReachesEveryOrder) {
    engine::Runtime runtime(2);
    std::vector<std::vector<char>> seen;
    for (int i = 0; i < 600; ++i) {
        std::vector<char> list{'a', 'b', 'c'};
        MathUtility::Shuffle(list);
        if (std::find(seen.begin(), seen.end(), list) == seen.end()) seen.push_back(list);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(MathUtility, ShuffleWithoutAnEngineIsAnError) {
    std::vector<int> list{1, 2};
    EXPECT_THROW(MathUtility::Shuffle(list), engine::InvalidOperationError);
}

}  // namespace
