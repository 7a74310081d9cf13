#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/screens/ScreenManagerEx.h"
#include "framework/screens/ScreenState.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/GameScreenFixture.h"

namespace {

// What the binding layer logs when a path of the scene's panels does not resolve.
constexpr const char* kBindingErrors[] = {"Invalid source path", "Invalid target path", "bindingSource is null",
                                          "Failed to find property"};

void ExpectNoBindingError(const testsupport::CapturingLogSink& log, const std::string& where) {
    for (const testsupport::LogLine& line : log.Lines()) {
        for (const char* error : kBindingErrors) {
            EXPECT_EQ(line.text.find(error), std::string::npos) << where << ": " << line.text;
        }
    }
}

// The main scene headless, every state of its screen manager entered in turn, so that each panel
// binds once with the game behind it.
TEST(MainSceneBindingTest, EveryBindingOfEveryStateResolves) {
    testsupport::CapturingLogSink log;
    testsupport::GameScreenFixture screen;
    screen.Start();
    ExpectNoBindingError(log, "at load");

    Vantor::ScreenManagerEx& manager = screen.ScreenManager();
    ASSERT_FALSE(manager.GetPeekStateName().empty()) << "the main scene starts in no state";
    const std::string base = manager.GetPeekStateName();
    for (const std::shared_ptr<Vantor::ScreenState>& state : manager.screenStates) {
        if (state->name == base) continue;
        screen.PushState(state->name);
        screen.Step(2);
        EXPECT_EQ(manager.GetPeekStateName(), state->name);
        ExpectNoBindingError(log, state->name);
        screen.PopState();
        EXPECT_EQ(manager.GetPeekStateName(), base);
    }
}

}  // namespace
