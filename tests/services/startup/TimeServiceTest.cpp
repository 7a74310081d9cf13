#include "services/startup/TimeService.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using engine::TimeSpan;
using Vantor::Quillan::TimeService;

constexpr double kFrame = 1.0 / 64;

// The game is paused throughout: scheduled actions count real time only.
class TimeServiceTest : public testing::Test {
protected:
    TimeServiceTest() { runtime.GetTime().SetScale(0); }

    TimeService::Task Counting(TimeSpan delay) {
        return TimeService::CreateScheduledAction([this] { ++fired; }, delay);
    }
    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(seconds);
    }

    engine::Runtime runtime{21};
    TimeService& service = runtime.CreateObject("services").Attach<TimeService>();
    int fired = 0;
};

TEST_F(TimeServiceTest, DelayOfZeroOrLessFiresInTheNextFrame) {
    for (const TimeSpan delay : {TimeSpan::Zero, TimeSpan::FromSeconds(-5), TimeSpan::MinValue}) {
        fired = 0;
        const TimeService::Task task = Counting(delay);
        service.StartTask(task);
        EXPECT_EQ(fired, 0) << delay.ToString();
        Frames(1);
        EXPECT_EQ(fired, 1) << delay.ToString();
        Frames(3);
        EXPECT_EQ(fired, 1) << delay.ToString();
    }
}

TEST_F(TimeServiceTest, FiresOnceInTheFirstFrameItsMomentHasPassed) {
    const TimeService::Task created = Counting(TimeSpan::FromSeconds(1));
    Frames(10);  // creating does not start the clock
    EXPECT_EQ(fired, 0);
    service.StartTask(created);
    Frames(3, 0.25);
    EXPECT_EQ(fired, 0);
    Frames(1, 0.25);
    EXPECT_EQ(fired, 1);

    // A long frame passes a short delay's moment: it fires in that frame, once.
    const TimeService::Task late = Counting(TimeSpan::FromSeconds(0.1));
    service.StartTask(late);
    Frames(1, 5);
    EXPECT_EQ(fired, 2);
    Frames(5);
    EXPECT_EQ(fired, 2);
}

TEST_F(TimeServiceTest, StoppedTaskNeverFiresAndStoppingAgainIsHarmless) {
    const TimeService::Task running = Counting(TimeSpan::FromSeconds(1));
    service.StartTask(running);
    Frames(32);
    service.StopTask(running);
    service.StopTask(running);
    Frames(64);
    EXPECT_EQ(fired, 0);

    // Stopped before it was started: it never runs, and does not start later.
    testsupport::CapturingLogSink capture;
    const TimeService::Task idle = Counting(TimeSpan::Zero);
    service.StopTask(idle);
    service.StartTask(idle);
    Frames(2);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(capture.Count("cannot be started again"), 1u);

    // Stopping after it fired, or a null handle, changes nothing.
    const TimeService::Task done = Counting(TimeSpan::Zero);
    service.StartTask(done);
    Frames(1);
    service.StopTask(done);
    service.StopTask(done);
    service.StopTask(nullptr);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimeServiceTest, StartingTwiceRunsOnce) {
    testsupport::CapturingLogSink capture;
    const TimeService::Task task = Counting(TimeSpan::FromSeconds(0.5));
    service.StartTask(task);
    Frames(16);
    service.StartTask(task);  // would restart the delay if it were allowed
    Frames(16);
    EXPECT_EQ(fired, 1);
    Frames(64);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(capture.Count("cannot be started again"), 1u);
}

TEST_F(TimeServiceTest, OneDayFiresInTheFirstFramePastADay) {
    // Start at an odd moment, so that the end is not a round number in binary.
    Frames(1, 0.3);
    const double start = runtime.GetTime().RealSeconds();
    service.StartTask(Counting(TimeSpan::FromDays(1)));
    Frames(1, 86'399.99);
    EXPECT_EQ(fired, 0);

    // Steps finer than a float's resolution at this size (1/128 s) must neither fire early nor late.
    double before = runtime.GetTime().RealSeconds();
    while (fired == 0) {
        ASSERT_LT(before, start + 86'401) << "never fired";
        before = runtime.GetTime().RealSeconds();
        Frames(1, 1.0 / 1024);
    }
    EXPECT_LT(before, start + 86'400);
    EXPECT_GE(runtime.GetTime().RealSeconds(), start + 86'400);
}

TEST_F(TimeServiceTest, ActionMayDropItsHandleAndArmTheNextOne) {
    // The owners' pattern: one handle per timer, emptied by the callback, which arms it again.
    TimeService::Task daily;
    std::function<void()> arm = [&] {
        daily = TimeService::CreateScheduledAction(
            [&] {
                daily.reset();
                ++fired;
                if (fired < 3) arm();
            },
            TimeSpan::FromSeconds(1));
        service.StartTask(daily);
    };
    arm();
    Frames(64 * 5);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(daily, nullptr);
}

TEST_F(TimeServiceTest, TasksStopWithTheServiceObject) {
    service.StartTask(Counting(TimeSpan::FromSeconds(0.5)));
    service.Owner().SetActiveSelf(false);
    Frames(64);
    service.Owner().SetActiveSelf(true);
    Frames(64);
    EXPECT_EQ(fired, 0);
}

TEST_F(TimeServiceTest, RefusesNulls) {
    EXPECT_THROW(TimeService::CreateScheduledAction(nullptr, TimeSpan::Zero), engine::ArgumentNullError);
    EXPECT_THROW(service.StartTask(nullptr), engine::ArgumentNullError);
}

TEST(TimeServiceInstance, RegisteredElseFoundElseNone) {
    testsupport::CapturingLogSink capture;
    {
        engine::Runtime runtime(22);
        TimeService& first = runtime.CreateObject("first").Attach<TimeService>();
        TimeService& second = runtime.CreateObject("second").Attach<TimeService>();
        EXPECT_EQ(TimeService::Instance(), &second);

        // Disabling clears the registration; the search then finds the one left in effect.
        second.SetEnabled(false);
        EXPECT_EQ(TimeService::Instance(), &first);
        EXPECT_EQ(capture.Lines().size(), 0u);
    }
    engine::Runtime empty(23);
    EXPECT_EQ(TimeService::Instance(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 1u);
    EXPECT_EQ(capture.Count("Can not find TimeService instance"), 1u);
}

}  // namespace
