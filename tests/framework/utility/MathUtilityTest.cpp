#include "framework/utility/MathUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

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

}  // namespace
