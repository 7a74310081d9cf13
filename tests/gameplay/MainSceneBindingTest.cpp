#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/story/TextType.h"
#include "framework/screens/ScreenManagerEx.h"
#include "gameplay/companion/NPC.h"
// (after NPC.h: the box's header uses the companion inline)
#include "gameplay/chat/ChatViewModel.h"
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

// Rows made from a template bind only once they exist: a chat that reaches a choice makes the
// chat box's buttons.
TEST(MainSceneBindingTest, TheChoiceButtonsBindWhenAChatOffersThem) {
    using Vantor::Quillan::TextType;
    testsupport::CapturingLogSink log;
    testsupport::GameScreenFixture screen;
    screen.Rules().AddSection("CDTime_1", {{51000, TextType::Model, {51001}},
                                           {51001, TextType::Model, {51002, 51003}, false, true, "去哪里？"},
                                           {51002, TextType::Choice, {51004}, false, true, "山上"},
                                           {51003, TextType::Choice, {51004}, false, true, "河边"},
                                           {51004, TextType::Model, {}, false, true, "好。"}});
    screen.Rules().AddChats({"CDTime_2"});
    screen.Start();
    screen.Rules().PlayerDocument().SetCurrentSection("序章_序章");

    // The cool-down chat is one of two; ask until the one with the choice is told.
    const Vantor::Quillan::ChatViewModel* chat = Vantor::Quillan::ChatViewModel::Instance();
    ASSERT_NE(chat, nullptr);
    for (int attempt = 0; attempt < 20 && !chat->IsShowButton(); ++attempt) {
        screen.Hub().ServerService()->LoadCDTimeChat();
        for (int tap = 0; tap < 6 && !chat->IsShowButton(); ++tap) {
            screen.StepSeconds(2);
            screen.Tap("UI/ChatBoxPanel");
        }
        screen.StepSeconds(1);
    }
    ASSERT_TRUE(chat->IsShowButton()) << "no chat reached its choice";
    ExpectNoBindingError(log, "with the choice buttons");
}

}  // namespace
