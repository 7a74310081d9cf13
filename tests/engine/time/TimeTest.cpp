#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace {

TEST(Time, GameTimeIsScaledRealTimeIsNot) {
    engine::Time time;
    EXPECT_EQ(time.FrameCount(), 0u);
    time.BeginFrame(0.25);
    time.SetScale(0);
    time.BeginFrame(0.5);
    time.SetScale(2);
    time.BeginFrame(0.125);
    EXPECT_EQ(time.FrameCount(), 3u);
    EXPECT_DOUBLE_EQ(time.UnscaledDelta(), 0.125);
    EXPECT_DOUBLE_EQ(time.Delta(), 0.25);
    EXPECT_DOUBLE_EQ(time.RealSeconds(), 0.875);
    EXPECT_DOUBLE_EQ(time.GameSeconds(), 0.5);
}

TEST(Time, RefusesNegativeScaleAndDelta) {
    engine::Time time;
    EXPECT_THROW(time.SetScale(-1), engine::ArgumentError);
    EXPECT_THROW(time.BeginFrame(-0.1), engine::ArgumentError);
    EXPECT_EQ(time.FrameCount(), 0u);
    EXPECT_EQ(time.Scale(), 1.0);
}

}  // namespace
