#include "engine/driver/HeadlessDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/loop/Runtime.h"
#include "tests/support/CallbackJournal.h"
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
