#include "engine/driver/HeadlessDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/loop/Runtime.h"
#include "tests/support/CallbackJournal.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/FakeWebClient.h"

namespace {

using engine::HeadlessDriver;
using testsupport::CallbackJournal;
using testsupport::JournalComponent;

constexpr double kStep = 1.0 / 60;

// A wall clock that moves only when the driver sleeps, so every sleep is visible.
struct FakeWall {
    double now = 1000;
    std::vector<double> sleeps;

    void Install(HeadlessDriver& driver) {
        driver.SetWallClock([this] { return now; },
                            [this](double seconds) {
                                sleeps.push_back(seconds);
                                now += seconds;
                            });
    }
};

class HeadlessDriverTest : public testing::Test {
protected:
    HeadlessDriver Make(HeadlessDriver::Settings settings) {
        HeadlessDriver driver(runtime, settings, &web);
        wall.Install(driver);
        return driver;
    }

    CallbackJournal journal;
    engine::Runtime runtime{5};
    testsupport::FakeWebClient web{engine::MainThreadQueue::Instance()};
    FakeWall wall;
};

TEST_F(HeadlessDriverTest, RunsTheFramesAskedAtAFixedStepWithoutSleepingThenQuits) {
    runtime.CreateObject("A").Attach<JournalComponent>();
    runtime.GetTime().SetScale(0.5);
    HeadlessDriver driver = Make({.frames = 120});

    EXPECT_EQ(driver.Run(), 120u);

    EXPECT_EQ(runtime.GetTime().FrameCount(), 120u);
    EXPECT_DOUBLE_EQ(runtime.GetTime().UnscaledDelta(), kStep);
    EXPECT_NEAR(runtime.GetTime().RealSeconds(), 2.0, 1e-9);
    EXPECT_NEAR(runtime.GetTime().GameSeconds(), 1.0, 1e-9);
    EXPECT_THAT(wall.sleeps, testing::IsEmpty());
    EXPECT_TRUE(runtime.HasQuit());
    EXPECT_THAT(journal.Matching("OnQuit"), testing::ElementsAre("A.OnQuit"));
    EXPECT_EQ(journal.Matching("OnFrame").size(), 120u);
}

TEST_F(HeadlessDriverTest, PacesToTheWallClockOnlyWhileARequestIsInFlight) {
    web.AnswerAfterDrains("http://slow.example/", {200, "late", ""}, 2);
    bool answered = false;
    web.Get({"http://slow.example/"}, [&](const engine::WebResponse&) { answered = true; });
    HeadlessDriver driver = Make({.step = 0.05, .frames = 6});

    driver.Run();

    // In flight after frame 1, answered in the drain of frame 2.
    EXPECT_TRUE(answered);
    EXPECT_THAT(wall.sleeps, testing::ElementsAre(0.05));
    EXPECT_NEAR(runtime.GetTime().RealSeconds(), 0.3, 1e-9);
}

TEST_F(HeadlessDriverTest, RealtimePacesEveryFrameAndAFrameThatTookLongerIsNotDelayed) {
    runtime.CreateObject("A").Attach<JournalComponent>();
    journal.react = [&](JournalComponent&, std::string_view callback) {
        if (callback == "OnFrame" && runtime.GetTime().FrameCount() == 2) wall.now += 0.02;   // part of a step
        if (callback == "OnFrame" && runtime.GetTime().FrameCount() == 3) wall.now += 1.0;    // longer than a step
    };
    HeadlessDriver driver = Make({.step = 0.05, .realtime = true, .frames = 4});

    driver.Run();

    ASSERT_EQ(wall.sleeps.size(), 3u);
    EXPECT_DOUBLE_EQ(wall.sleeps[0], 0.05);
    EXPECT_NEAR(wall.sleeps[1], 0.03, 1e-9);
    EXPECT_DOUBLE_EQ(wall.sleeps[2], 0.05);
    EXPECT_NEAR(runtime.GetTime().RealSeconds(), 0.2, 1e-9);  // the game clock still moves by the step
}

// Each frame is due at a fixed time from the start, so a sleep that wakes late is taken out of the
// next one: 300 frames of 1/60 s take 5 s however late every sleep wakes, within one step.
TEST_F(HeadlessDriverTest, RealtimeKeepsTimeWhenEverySleepWakesLate) {
    HeadlessDriver driver(runtime, {.realtime = true, .frames = 300}, &web);
    std::vector<double> sleeps;
    driver.SetWallClock([this] { return wall.now; },
                        [&](double seconds) {
                            sleeps.push_back(seconds);
                            wall.now += seconds + 0.001;
                        });
    const double start = wall.now;

    EXPECT_EQ(driver.Run(), 300u);

    EXPECT_NEAR(wall.now - start, 5.0, kStep);
    EXPECT_EQ(sleeps.size(), 300u) << "no frame is skipped or run without its pause";
}

// Frames a few steps late are made up back to back; a frame far behind does not make the loop
// race to catch up: the schedule starts again from then, and the log says so once.
TEST_F(HeadlessDriverTest, LateFramesAreMadeUpOnlyWithinABound) {
    runtime.CreateObject("A").Attach<JournalComponent>();
    journal.react = [&](JournalComponent&, std::string_view callback) {
        if (callback != "OnFrame") return;
        const uint64_t frame = runtime.GetTime().FrameCount();
        if (frame == 3) wall.now += 0.12;                // made up
        if (frame == 7 || frame == 9) wall.now += 1.0;  // 19 steps behind: not made up
    };
    testsupport::CapturingLogSink log;
    HeadlessDriver driver = Make({.step = 0.05, .realtime = true, .frames = 12});

    driver.Run();

    // Frames 1 and 2 sleep a step; 3 and 4 run back to back, and 5 sleeps what is left of its step;
    // 6 and 8 sleep a step, then 10 to 12, each paced from the far late frame before it.
    ASSERT_EQ(wall.sleeps.size(), 8u);
    EXPECT_NEAR(wall.sleeps[2], 0.03, 1e-9);
    for (const size_t i : {0, 1, 3, 4, 5, 6, 7}) EXPECT_NEAR(wall.sleeps[i], 0.05, 1e-9) << i;
    EXPECT_NEAR(wall.now, 1000 + 12 * 0.05 + 2 * (1.0 - 0.05), 1e-9);
    EXPECT_EQ(log.Count("fell 950 ms behind the wall clock"), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);
}

TEST_F(HeadlessDriverTest, ASignalBecomesAQuitAndTheRuntimeQuittingEndsTheRun) {
    struct sigaction before {};
    ::sigaction(SIGTERM, nullptr, &before);
    runtime.CreateObject("A").Attach<JournalComponent>();
    journal.react = [&](JournalComponent&, std::string_view callback) {
        if (callback == "OnFrame" && runtime.GetTime().FrameCount() == 3) std::raise(SIGTERM);
    };
    HeadlessDriver driver = Make({});

    EXPECT_EQ(driver.Run(), 3u);
    EXPECT_THAT(journal.Matching("OnQuit"), testing::ElementsAre("A.OnQuit"));
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);

    engine::Runtime other{6};
    other.CreateObject("B").Attach<JournalComponent>();
    journal.react = [&](JournalComponent&, std::string_view callback) {
        if (callback == "OnFrame" && other.GetTime().FrameCount() == 2) other.RequestQuit();
    };
    HeadlessDriver quitting(other, {}, &web);
    EXPECT_EQ(quitting.Run(), 2u);
    EXPECT_THAT(journal.Matching("B.OnQuit"), testing::ElementsAre("B.OnQuit"));
}

TEST_F(HeadlessDriverTest, TheStepMustBeAPositiveNumberOfSeconds) {
    for (double step : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(HeadlessDriver(runtime, {.step = step}, &web), engine::ArgumentError) << step;
    }
}

}  // namespace
