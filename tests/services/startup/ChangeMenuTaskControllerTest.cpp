/*
 * Checks how step tasks push the menu states of a timetable onto a screen manager at the right
 * times. The steps of a scene share one controller, whose timer and place in the action list carry
 * over from step to step, so the order in which steps are started decides which state each one
 * pushes. A step is done once its state has been dealt with, and the tests read the result from
 * the top of the state stack and from the log. Time moves only when a test runs frames.
 */
#include "services/startup/ChangeMenuTaskController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/Runtime.h"
#include "framework/log/EngineLogger.h"
#include "framework/screens/ScreenManagerEx.h"
#include "services/startup/ChangeMenuTask.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScopedLogLevel.h"

namespace {

using Vantor::ScreenManagerEx;
using Vantor::Quillan::ChangeMenuTask;
using Vantor::Quillan::ChangeMenuTaskController;

constexpr double kFrame = 1.0 / 60;

using Timetable = std::vector<std::pair<float, std::string>>;

// A runtime with a controller of the timetable, and a screen manager of the states Blank, A, B
// and C unless told otherwise.
class MenuScene {
public:
    explicit MenuScene(const Timetable& timetable, bool withScreens = true, bool ignoreTimeScale = false) {
        if (withScreens) {
            engine::SceneObject& ui = runtime.CreateObject("UI");
            // The object stays inactive until the manager has its states and start state, so that
            // whatever runs on activation finds them filled in. The menu object below is built the
            // same way around its actions.
            ui.SetActiveSelf(false);
            auto& manager = ui.Attach<ScreenManagerEx>();
            for (const char* name : {"Blank", "A", "B", "C"}) {
                auto state = std::make_shared<Vantor::ScreenState>();
                state->name = name;
                manager.screenStates.Add(std::move(state));
            }
            manager.startState = "Blank";
            ui.SetActiveSelf(true);
        }
        engine::SceneObject& menu = runtime.CreateObject("Menu");
        menu.SetActiveSelf(false);
        controller = &menu.Attach<ChangeMenuTaskController>();
        for (const auto& [duration, state] : timetable) {
            auto action = std::make_shared<ChangeMenuTaskController::Action>();
            action->duration = duration;
            action->menuStateName = state;
            controller->actions.Add(std::move(action));
        }
        controller->enableDebug = true;
        controller->ignoreTimeScale = ignoreTimeScale;
        menu.SetActiveSelf(true);
    }

    ChangeMenuTask& Step() {
        auto& task = runtime.CreateObject("Step").Attach<ChangeMenuTask>();
        task.owner = controller;
        return task;
    }
    // Reads the global manager without a null check, so it may be called only in a scene built
    // with screens.
    static std::string Top() { return ScreenManagerEx::Instance()->GetPeekStateName(); }
    // Starts the step and runs frames until it is done; the timer's reading in the frame before.
    float Run(ChangeMenuTask& step) {
        step.StartTask();
        float before = controller->Elapsed();
        // The limit of 1000 frames is about 16.7 s at 60 frames a second, far beyond the longest
        // wait of 5 s, so a step that never ends fails the check below instead of hanging the
        // test.
        for (int frame = 0; frame < 1000 && !step.IsDone(); ++frame) {
            // Read ahead of each frame, so after the loop it holds the timer one frame before the
            // step ended. Callers check that this value is still under the due time and the
            // current one is not, which pins the push to a single frame.
            before = controller->Elapsed();
            runtime.RunFrame(kFrame);
        }
        EXPECT_TRUE(step.IsDone());
        return before;
    }

    engine::Runtime runtime{43};
    // Not owned: it points at the component attached to the Menu object inside the runtime.
    ChangeMenuTaskController* controller = nullptr;
};

// Durations 2 and 3: the first state at once, the second not before 2 s of the controller's timer,
// a third not before 5 s; the timer counts game time, or real time whatever the scale when it
// ignores the scale.
TEST(ChangeMenuTaskControllerTest, EachStepWaitsUntilTheTimeOfTheOneBefore) {
    struct Case {
        bool ignoreTimeScale;
        double scale;
    };
    // In the last case game time stands still at scale 0, so the steps can end only because the
    // timer counts real time.
    for (const Case c : {Case{false, 1}, Case{false, 2}, Case{true, 0}}) {
        MenuScene scene({{2, "A"}, {3, "B"}, {1, "C"}}, true, c.ignoreTimeScale);
        scene.runtime.GetTime().SetScale(c.scale);
        const testsupport::ScopedLogLevel debug(Vantor::LogLevel::Debug);
        const testsupport::CapturingLogSink log;
        scene.runtime.RunFrame(kFrame);

        ChangeMenuTask& first = scene.Step();
        first.StartTask();
        EXPECT_TRUE(first.IsDone());
        EXPECT_EQ(MenuScene::Top(), "A");
        EXPECT_EQ(first.Progress(), 0.0f);

        const float beforeB = scene.Run(scene.Step());
        EXPECT_EQ(MenuScene::Top(), "B");
        EXPECT_LT(beforeB, 2.0f) << c.scale;
        EXPECT_GE(scene.controller->Elapsed(), 2.0f) << c.scale;
        // Allows two frames of overshoot. At scale 2 a frame adds 2/60 s to the timer, so the
        // bound is about 2.067; in the other two cases it is about 2.033.
        EXPECT_LT(scene.controller->Elapsed(), 2.0f + 2 * kFrame * (c.scale > 1 ? c.scale : 1));

        const float beforeC = scene.Run(scene.Step());
        EXPECT_EQ(MenuScene::Top(), "C");
        // The third step is due at 2 + 3 = 5 s. Its own duration of 1 plays no part, as it could
        // only delay a fourth step.
        EXPECT_LT(beforeC, 5.0f);
        EXPECT_GE(scene.controller->Elapsed(), 5.0f);
        EXPECT_EQ(log.Count("Execute action step 2"), 1u);
        // One wait each for B and C; the first step has nothing before it to wait for.
        EXPECT_EQ(log.Count("Wait for last action for"), 2u);
    }
}

// A step whose wait is over by the time it starts pushes at once.
TEST(ChangeMenuTaskControllerTest, AStepStartedLateDoesNotWait) {
    MenuScene scene({{0.5f, "A"}, {1, "B"}});
    scene.Step().StartTask();
    // Sixty frames make one second, past the 0.5 s of A, so B is already due when its step starts.
    for (int frame = 0; frame < 60; ++frame) scene.runtime.RunFrame(kFrame);
    ChangeMenuTask& late = scene.Step();
    late.StartTask();
    EXPECT_TRUE(late.IsDone());
    EXPECT_EQ(MenuScene::Top(), "B");
}

TEST(ChangeMenuTaskControllerTest, AStepAfterTheLastActionIsDoneAtOnceAndPushesNothing) {
    MenuScene scene({{1, "A"}});
    scene.Step().StartTask();
    const testsupport::ScopedLogLevel debug(Vantor::LogLevel::Debug);
    const testsupport::CapturingLogSink log;
    ChangeMenuTask& extra = scene.Step();
    extra.StartTask();
    EXPECT_TRUE(extra.IsDone());
    EXPECT_EQ(MenuScene::Top(), "A");
    // The start state Blank and A: the extra step has added nothing.
    EXPECT_EQ(ScreenManagerEx::Instance()->StateStackCount(), 2u);
    EXPECT_EQ(log.Count("All done"), 1u);
}

TEST(ChangeMenuTaskControllerTest, WithoutAScreenManagerAStepSaysWhatItCouldNotPushAndEnds) {
    MenuScene scene({{1, "A"}, {1, "B"}}, false);
    const testsupport::CapturingLogSink log;
    ChangeMenuTask& first = scene.Step();
    first.StartTask();
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(log.Count("No screen manager to push the state A on"), 1u);
    // Even with nowhere to push, the timetable holds: B still waits out the 1 s of A, so this step
    // needs frames where the first ended inside StartTask.
    scene.Run(scene.Step());
    EXPECT_EQ(log.Count("No screen manager to push the state B on"), 1u);
}

TEST(ChangeMenuTaskControllerTest, AStepWithoutAnOwnerIsDoneAtOnce) {
    MenuScene scene({{1, "A"}});
    // Attached directly instead of through Step(), which would have set the owner.
    ChangeMenuTask& orphan = scene.runtime.CreateObject("Orphan").Attach<ChangeMenuTask>();
    const testsupport::CapturingLogSink log;
    const testsupport::ScopedLogLevel warnings(Vantor::LogLevel::Warn);
    orphan.StartTask();
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_EQ(MenuScene::Top(), "Blank");
    EXPECT_EQ(log.Count("The menu step Orphan has no owner"), 1u);
}

}  // namespace
