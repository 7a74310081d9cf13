#include "services/startup/WaitForRealSeconds.h"

#include <gtest/gtest.h>

#include "engine/loop/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "services/startup/TimeService.h"

namespace {

using Vantor::Quillan::WaitForRealSeconds;

engine::Routine PauseThenMark(double seconds, bool* done) {
    co_await WaitForRealSeconds(seconds);
    *done = true;
}

TEST(WaitForRealSeconds, EndsAfterRealSecondsWhileTheGameIsPaused) {
    engine::Runtime runtime(31);
    auto& host = runtime.CreateObject("host").Attach<Vantor::Quillan::TimeService>();
    runtime.RunFrame(0.5);
    runtime.GetTime().SetScale(0);

    const WaitForRealSeconds wait(6);
    EXPECT_EQ(wait.End(), 6.5);
    EXPECT_TRUE(wait.StillWaiting());

    bool done = false;
    host.RunRoutine(PauseThenMark(6, &done));
    for (int i = 0; i < 11; ++i) runtime.RunFrame(0.5);
    EXPECT_FALSE(done);
    EXPECT_TRUE(wait.StillWaiting());
    runtime.RunFrame(0.5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(wait.StillWaiting());
}

TEST(WaitForRealSeconds, WithoutARuntimeIsOverAtOnce) { EXPECT_FALSE(WaitForRealSeconds(10).StillWaiting()); }

}  // namespace
