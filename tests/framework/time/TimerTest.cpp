#include "framework/time/Timer.h"

#include <gtest/gtest.h>

#include "engine/loop/Runtime.h"

namespace {

using Vantor::Timer;

TEST(Timer, Checks) {
    struct Case {
        const char* name;
        float duration, elapsed;
        float remain, normalized;
        bool isEnd;
    };
    const Case cases[] = {
        {"fresh", 2, 0, 2, 0, false},
        {"half way", 2, 1, 1, 0.5f, false},
        {"exactly at the end", 2, 2, 0, 1, true},
        {"past the end", 2, 3, -1, 1, true},
        {"below zero", 2, -1, 3, 0, false},
        {"zero duration", 0, 0, 0, 1, true},
        {"zero duration, below zero", 0, -1, 1, 0, false},
    };
    for (const Case& c : cases) {
        Timer timer(c.duration, false);
        timer.Tick(c.elapsed);
        EXPECT_EQ(timer.Elapsed(), c.elapsed) << c.name;
        EXPECT_EQ(timer.RemainTime(), c.remain) << c.name;
        EXPECT_EQ(timer.NormalizedTime(), c.normalized) << c.name;
        EXPECT_EQ(timer.IsEnd(), c.isEnd) << c.name;
        EXPECT_EQ(timer.Exceed(c.elapsed), true) << c.name;
        EXPECT_FALSE(timer.NormalizedExceed(1)) << c.name;
    }
}

TEST(Timer, ExceedIsInclusiveAndNormalizedExceedStrict) {
    Timer timer(4, false);
    timer.IncreaseTimer(2);
    EXPECT_TRUE(timer.Exceed(2));
    EXPECT_FALSE(timer.Exceed(2.5f));
    EXPECT_FALSE(timer.NormalizedExceed(0.5f));
    EXPECT_TRUE(timer.NormalizedExceed(0.49f));

    timer.Tick(100);
    EXPECT_EQ(timer.NormalizedTime(), 1);
    EXPECT_FALSE(timer.NormalizedExceed(1));
    timer.Reset();
    EXPECT_EQ(timer.Elapsed(), 0);
    EXPECT_EQ(timer.Duration(), 4);
}

TEST(Timer, TicksWithTheFrameInGameOrRealSeconds) {
    engine::Runtime runtime(1);
    Timer game(10, false), real(10, true);
    const auto frame = [&](double seconds) {
        runtime.RunFrame(seconds);
        game.Tick();
        real.Tick();
    };
    frame(0.5);
    runtime.GetTime().SetScale(0.5);
    frame(1);
    EXPECT_FLOAT_EQ(game.Elapsed(), 1);
    EXPECT_FLOAT_EQ(real.Elapsed(), 1.5f);

    // Paused: only the real-time timer goes on.
    runtime.GetTime().SetScale(0);
    frame(2);
    EXPECT_FLOAT_EQ(game.Elapsed(), 1);
    EXPECT_FLOAT_EQ(real.Elapsed(), 3.5f);
}

}  // namespace
