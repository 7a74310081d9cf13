/*
 * Plays a splash timetable from scene files written to a temporary folder, and checks which screen
 * states are entered, when, and that "Start" is loaded at the end. The constructor writes the
 * scene list and "Start"; Load then writes "Boot" with the given actions, loads it and subscribes
 * to its states before a frame has run. The tests then step the runtime by chosen frame lengths
 * and read entered and Started. Loading "Start" replaces "Boot", so a controller returned by Load
 * must not be used after that.
 */
#include "services/startup/SplashController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/resources/Resources.h"
#include "framework/screens/ScreenManagerEx.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TempFolder.h"

namespace {

using Vantor::Quillan::SplashController;

// The first scene "Boot" with the timetable and a screen manager of the states A, B and Z, beside
// an empty "Start". The states each enter notes in entered.
class SplashControllerTest : public testing::Test {
protected:
    SplashControllerTest() {
        assets.WriteFile("Scenes/scenes.json", R"({"scenes": ["Boot", "Start"]})");
        assets.WriteFile("Scenes/Start.json", R"({"objects": [{"name": "Started"}]})");
        runtime.GetSceneLoader().SetResources(&resources);
    }

    // actions: the JSON array of the controller's actions.
    SplashController& Load(const std::string& actions) {
        // The actions are spliced into the JSON between two raw strings. The object order matters
        // as well, since the controller is looked up on the root at index 1.
        assets.WriteFile("Scenes/Boot.json", R"({"objects": [
            {"name": "UI", "components": [{"type": "ScreenManagerEx", "fields": {"startState": "Blank",
                "screenStates": [{"name": "Blank"}, {"name": "A"}, {"name": "B"}, {"name": "Z"}]}}]},
            {"name": "Splash", "components": [{"type": "SplashController", "fields": {"actions": )" +
                                                 actions + "}}]}]}");
        engine::Scene* boot = runtime.GetSceneLoader().Load("Boot");
        EXPECT_NE(boot, nullptr);
        for (const auto& state : Vantor::ScreenManagerEx::Instance()->screenStates) {
            // The name is copied into the handler because state is only a loop variable and is
            // gone when the event fires.
            state->EnterState.Subscribe([this, name = state->name] { entered.push_back(name); });
        }
        return *boot->RootAt(1).Find<SplashController>();
    }
    // Builds one entry of the array without brackets or comma, which the caller adds.
    // std::to_string writes six decimals, so 1.5f becomes 1.500000.
    static std::string Action(const char* state, float duration) {
        return std::string(R"({"function": "ChangeMenu", "stringValue": ")") + state +
               R"(", "duration": )" + std::to_string(duration) + "}";
    }
    bool Started() const { return runtime.FindScene("Start") != nullptr; }

    // The order matters: resources is built from the path of assets, and the runtime's scene
    // loader is given a pointer to resources, so the runtime has to be destroyed first.
    testsupport::TempFolder assets;
    engine::Resources resources{engine::PosixFileSystem::Shared(), assets.Path()};
    engine::Runtime runtime{53};
    std::vector<std::string> entered;
};

// Durations 1.5 and 2: A at once, B at 1.5 s, "Start" at 3.5 s.
TEST_F(SplashControllerTest, EachStateShowsForItsDurationAndThenStartLoads) {
    SplashController& splash = Load("[" + Action("A", 1.5f) + ", " + Action("B", 2) + "]");
    // A quarter is exact in binary, so the elapsed time adds up without rounding and can be
    // compared for equality with 1.5.
    const double frame = 0.25;
    runtime.RunFrame(frame);
    EXPECT_EQ(entered, std::vector<std::string>{"A"});
    ASSERT_NE(splash.GetCurrentAction(), nullptr);
    EXPECT_EQ(splash.GetCurrentAction()->stringValue, "A");
    while (splash.Elapsed() + frame < 1.5) runtime.RunFrame(frame);
    // The loop stopped at 1.25 s, as one more frame would reach 1.5. A is therefore still the only
    // state entered, and the next frame lands exactly on the boundary.
    EXPECT_EQ(entered.size(), 1u);
    runtime.RunFrame(frame);
    EXPECT_EQ(splash.Elapsed(), 1.5f);
    EXPECT_EQ(entered, (std::vector<std::string>{"A", "B"}));
    while (splash.Elapsed() + frame < 3.5) runtime.RunFrame(frame);
    // Elapsed is now 3.25 s, one frame short of the 3.5 s total.
    EXPECT_FALSE(Started());
    EXPECT_FALSE(splash.IsEnded());
    // "Start" replaces "Boot" in this frame, so the controller is gone after it.
    runtime.RunFrame(frame);
    EXPECT_TRUE(Started());
    EXPECT_EQ(runtime.FindScene("Boot"), nullptr);
}

TEST_F(SplashControllerTest, AFirstFrameLongerThanTheTimetablePassesItAllInThatFrame) {
    Load("[" + Action("A", 1.5f) + ", " + Action("B", 2) + "]");
    // Four seconds exceed the total of 3.5, so one update has to go through both actions and the
    // end. B is still entered on the way and not skipped.
    runtime.RunFrame(4);
    EXPECT_EQ(entered, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(Started());
}

// Z starts when B does; it keeps its place before B, and B is pushed on top in the same frame.
TEST_F(SplashControllerTest, AnActionOfNoDurationIsShownAndCoveredInTheSameFrame) {
    Load("[" + Action("A", 1) + ", " + Action("Z", 0) + ", " + Action("B", 1) + "]");
    runtime.RunFrame(0.5);
    EXPECT_EQ(entered, std::vector<std::string>{"A"});
    // Elapsed reaches 1 s, where A ends. Z lasts from 1 to 1 and B starts at 1 as well, so both
    // are entered in this frame, in timetable order.
    runtime.RunFrame(0.5);
    EXPECT_EQ(entered, (std::vector<std::string>{"A", "Z", "B"}));
    EXPECT_EQ(Vantor::ScreenManagerEx::Instance()->GetPeekStateName(), "B");
}

TEST_F(SplashControllerTest, AnEmptyTimetableLoadsStartInTheFirstFrame) {
    Load("[]");
    // With no actions the total is zero, so even a short first frame reaches the end.
    runtime.RunFrame(1.0 / 60);
    EXPECT_TRUE(Started());
    EXPECT_TRUE(entered.empty());
}

TEST_F(SplashControllerTest, AnActionOfAnUnknownFunctionIsLoggedAndTheTimetableGoesOn) {
    SplashController& splash = Load("[" + Action("A", 1) + ", " + Action("B", 1) + "]");
    // The value is cast in after loading, because it is not one of the enumerators.
    splash.actions[0]->function = static_cast<SplashController::Function>(7);
    const testsupport::CapturingLogSink log;
    runtime.RunFrame(0.5);
    EXPECT_EQ(log.Count("Unhandled function 7"), 1u);
    EXPECT_TRUE(entered.empty());
    // The unknown action still takes up its 1 s: B is entered at 1 s, not earlier, and "Start"
    // follows at 2 s.
    runtime.RunFrame(0.5);
    EXPECT_EQ(entered, std::vector<std::string>{"B"});
    runtime.RunFrame(1);
    EXPECT_TRUE(Started());
}

TEST_F(SplashControllerTest, WithoutAScreenManagerTheStatesAreNamedAndStartStillLoads) {
    // The scene is written here and not through Load, which subscribes to the states of a screen
    // manager and so needs one.
    assets.WriteFile("Scenes/Boot.json", R"({"objects": [{"name": "Splash", "components": [
        {"type": "SplashController", "fields": {"actions": [)" + Action("Logo", 1) + "]}}]}]}");
    ASSERT_NE(runtime.GetSceneLoader().Load("Boot"), nullptr);
    const testsupport::CapturingLogSink log;
    // One frame covers the whole 1 s timetable, so the missing manager is reported and the end is
    // reached together.
    runtime.RunFrame(1);
    EXPECT_EQ(log.Count("No screen manager to push the state Logo on"), 1u);
    EXPECT_TRUE(Started());
}

}  // namespace
