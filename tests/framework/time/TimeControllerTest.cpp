#include "framework/time/TimeController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Error.h"
#include "engine/core/Value.h"
#include "engine/loop/Runtime.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Vantor::TimeController;

class TimeControllerTest : public testing::Test {
protected:
    engine::Runtime runtime{3};
    TimeController& controller = runtime.CreateObject("time").Attach<TimeController>();
};

TEST_F(TimeControllerTest, ScaleIsTheProductOfTheFactorsPresent) {
    struct Step {
        bool set;
        const char* name;
        float factor;
        float expected;
    };
    const Step steps[] = {
        {true, "pause", 0.5f, 0.5f},
        {true, "menu", 0.2f, 0.1f},
        {true, "pause", 0.25f, 0.05f},  // replaces the earlier factor
        {false, "menu", 0, 0.25f},
        {false, "pause", 0, 1},
        {true, "stop", 0, 0},
        {true, "slow", 0.5f, 0},
        {false, "stop", 0, 0.5f},
        {false, "slow", 0, 1},
    };
    for (const Step& step : steps) {
        if (step.set)
            controller.SetTimeScale(step.name, step.factor);
        else
            controller.RemoveTimeScale(step.name);
        EXPECT_FLOAT_EQ(controller.TimeScale(), step.expected) << step.name;
        EXPECT_FLOAT_EQ(static_cast<float>(runtime.GetTime().Scale()), step.expected) << step.name;
    }
}

TEST_F(TimeControllerTest, UnknownNameWarnsAndChangesNothing) {
    controller.SetTimeScale("pause", 0.5f);
    testsupport::CapturingLogSink capture;
    controller.RemoveTimeScale("menu");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].severity, engine::LogSeverity::Warning);
    EXPECT_EQ(capture.Lines()[0].text, "Unknown time scale name: menu");
    EXPECT_EQ(controller.TimeScale(), 0.5f);
    EXPECT_EQ(runtime.GetTime().Scale(), 0.5);
}

TEST_F(TimeControllerTest, DebugLogsEachChange) {
    testsupport::CapturingLogSink capture;
    controller.SetTimeScale("pause", 0.5f);
    EXPECT_EQ(capture.Lines().size(), 0u);

    controller.SetEnableDebug(true);
    controller.SetTimeScale("menu", 0.2f);
    controller.RemoveTimeScale("pause");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "TimeScale changed: 0.1");
    EXPECT_EQ(capture.Lines()[1].text, "TimeScale changed: 0.2");
}

TEST_F(TimeControllerTest, RefusesFactorsTheClockCannotTake) {
    controller.SetTimeScale("pause", 0.5f);
    for (const float factor : {-1.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        EXPECT_THROW(controller.SetTimeScale("bad", factor), engine::ArgumentError) << factor;
    }
    // Nothing was stored: removing the name warns, and the scale is as before.
    testsupport::CapturingLogSink capture;
    controller.RemoveTimeScale("bad");
    EXPECT_EQ(capture.Count("Unknown time scale name: bad"), 1u);
    EXPECT_EQ(runtime.GetTime().Scale(), 0.5);
}

TEST_F(TimeControllerTest, EnableDebugIsSceneData) {
    controller.SetPropertyValue("enableDebug", engine::Value(true));
    EXPECT_TRUE(controller.EnableDebug());
}

TEST(TimeControllerInstance, LatestCreatedElseFirstFoundElseNone) {
    testsupport::CapturingLogSink capture;
    {
        engine::Runtime runtime(4);
        TimeController& first = runtime.CreateObject("first").Attach<TimeController>();
        TimeController& second = runtime.CreateObject("second").Attach<TimeController>();
        EXPECT_EQ(TimeController::GetInstance(), &second);

        second.DestroyAtFrameEnd();
        runtime.RunFrame(0.1);
        EXPECT_EQ(TimeController::GetInstance(), &first);
        EXPECT_EQ(capture.Lines().size(), 0u);
    }
    engine::Runtime empty(5);
    EXPECT_EQ(TimeController::GetInstance(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 1u);
    EXPECT_EQ(capture.Count("Can not find TimeController instance"), 1u);
}

}  // namespace
