// The chat box's panel in the main scene, driven by taps as a player would.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/screens/ScreenStates.h"
#include "gameplay/chat/ChatViewModel.h"
#include "services/client/ClientService.h"
#include "tests/gameplay/chat/ChatBoxStage.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/GameScreenFixture.h"

namespace {

using chattest::ChatBoxStage;
using chattest::LineNode;
using Vantor::ScreenStates;
using Vantor::Quillan::ClientService;
using Vantor::Quillan::ENPCType;
using Vantor::Quillan::TextType;

// Anywhere on the panel away from the buttons: the upper part of the screen.
constexpr engine::Vector2 kOnThePanel{540, 1600};

const std::vector<LineNode> kStory = {
    {100, "<姓><名>，早上好！今天的天气真不错，我们一起出去走走吧。", {101}},
    {101, "你想去哪里？", {102, 103}},
    {102, "去公园"},
    {103, "去海边"},
};

// The tests play the server's part through stage.Answer. Its second argument is the node the box
// shows next; with 1, which is no node of kStory, the box offers the children of the first
// argument, so Answer(101, 1) brings up 102 and 103.
class ChatBoxScreenTest : public ::testing::Test {
protected:
    ChatBoxScreenTest() {
        stage.Document().SetFirstName("林");
        stage.Document().SetLastName("小雨");
        stage.Push();
        // A sixteenth is exact in a float, so adding the delay up repeatedly does not round.
        stage.settings.SetPerWordDelay(1.0f / 16);
    }

    const engine::SceneObject& Panel() const { return stage.screen.Find("UI/ChatBoxPanel"); }
    // The label's text includes the leading kIndent, which stage.Line() leaves out.
    std::string Shown() const { return stage.screen.Find("UI/ChatBoxPanel/Box/Content").Find<engine::Label>()->Text(); }
    // The choice buttons on show, in order.
    std::vector<const engine::SceneObject*> Buttons() const {
        std::vector<const engine::SceneObject*> shown;
        const engine::SceneObject& list = stage.screen.Find("UI/ChatBoxPanel/Buttons");
        // ActiveSelf() below is the child's own flag, so without this check buttons left switched
        // on under a hidden list would count as shown.
        if (!list.ActiveInTree()) return shown;
        for (size_t i = 0; i < list.ChildCount(); ++i) {
            if (list.ChildAt(i).ActiveSelf()) shown.push_back(&list.ChildAt(i));
        }
        return shown;
    }
    void TapButton(const engine::SceneObject& button) {
        // Taps by screen position, at the middle of the button, instead of calling its handler.
        stage.screen.TapAt(button.Find<engine::WidgetRect>()->ScreenRectangle().Centre());
    }
    static std::string TextOf(const engine::SceneObject& button) {
        return button.ChildAt(0).Find<engine::Label>()->Text();
    }

    // Declared before stage, so it is already capturing while the stage is built and is destroyed
    // after it.
    testsupport::CapturingLogSink log;
    ChatBoxStage stage{kStory, ChatBoxStage::SceneKind::MainScene};
};

TEST_F(ChatBoxScreenTest, AChatPlaysThroughTapsOnThePanel) {
    int ended = 0;
    stage.chat.OnChatEnd().Subscribe([&ended] { ++ended; });
    EXPECT_FALSE(Panel().ActiveSelf());

    ClientService::Instance().RaiseReplyStartChatEvent(ENPCType::Lead, false);
    stage.Answer(0, 100);
    stage.screen.Step();
    ASSERT_TRUE(Panel().ActiveInTree());
    EXPECT_EQ(stage.TopState(), ScreenStates::ChatBoxMessage);
    // One step reveals one character. It is 林 and not the opening bracket of the tag, so the names
    // are filled in before the line is spelled out.
    EXPECT_EQ(Shown(), std::string(Vantor::Quillan::ChatViewModel::kIndent) + "林");

    stage.screen.TapAt(kOnThePanel);
    EXPECT_EQ(stage.Line(), "林小雨，早上好！今天的天气真不错，我们一起出去走走吧。");
    EXPECT_EQ(Shown(), stage.chat.Content());
    EXPECT_TRUE(stage.Saved().empty()) << "the first tap completes the line";
    stage.screen.Step();
    stage.screen.Screenshot("-line");

    stage.screen.TapAt(kOnThePanel);
    // The second tap saves the id of the line just read. The next line comes only with the answer
    // that follows.
    EXPECT_EQ(stage.Saved(), (std::vector<int32_t>{100}));
    stage.Answer(100, 101);
    stage.screen.Step(30);
    stage.screen.TapAt(kOnThePanel);
    stage.screen.TapAt(kOnThePanel);
    stage.Answer(101, 1);
    stage.screen.Step(2);

    const std::vector<const engine::SceneObject*> buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(TextOf(*buttons[0]), "去公园");
    EXPECT_EQ(TextOf(*buttons[1]), "去海边");
    EXPECT_EQ(stage.Line(), "你想去哪里？");
    stage.screen.Screenshot("-choices");

    // Drops the saves of the lines read so far, so that the next check sees the choice alone.
    stage.Saved().clear();
    TapButton(*buttons[1]);
    // Picking a choice saves the chosen node's own id: the second button is 103.
    EXPECT_EQ(stage.Saved(), (std::vector<int32_t>{103}));
    stage.screen.Step();
    // No answer has been given since the tap, so the buttons go away on the choice itself.
    EXPECT_TRUE(Buttons().empty());

    // Node 103 has no children, so there is no further line to answer with; the refused save is
    // what closes the box and raises the end event once.
    stage.Fail();
    stage.screen.Step(2);
    EXPECT_EQ(stage.TopState(), ScreenStates::MainMenu);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

// Against the rules: a chat that a chat loader starts (the rules save its first node, so the box
// opens on the line after it), read to its last line, whose save the rules refuse.
TEST(ChatBoxScreenRulesTest, AChatTheRulesStartPlaysToItsEndThroughTaps) {
    testsupport::GameScreenFixture screen;
    // The loader picks one of the two by weight; both tell the same.
    for (const auto& [title, first] : {std::pair<std::string, int32_t>{"CDTime_1", 51000}, {"CDTime_2", 52000}}) {
        // For CDTime_1 the nodes are 51000, 51001 and 51002. The rules save 51000, so 开始 is never
        // expected below and the box opens on 你好呀 from 51001.
        screen.Rules().AddSection(title, {{first, TextType::Model, {first + 1}, false, true, "开始"},
                                          {first + 1, TextType::Model, {first + 2}, false, true, "你好呀"},
                                          {first + 2, TextType::Model, {}, false, true, "明天见"}});
    }
    screen.Start();
    screen.Rules().PlayerDocument().SetCurrentSection("序章_序章");  // the chapter the loader's rows name
    auto& chat = *screen.Runtime().FindInScenes<Vantor::Quillan::ChatViewModel>();
    std::vector<std::string> ended;
    chat.OnChatEnd().Subscribe([&ended] { ended.push_back("first"); });
    // Two subscribers show that the end event reaches both, in the order they subscribed.
    chat.OnChatEnd().Subscribe([&ended] { ended.push_back("second"); });
    const auto line = [&chat] {
        const std::string& content = chat.Content();
        // A missing indent is marked in the returned text, so the comparison fails and the message
        // says why.
        return content.starts_with(Vantor::Quillan::ChatViewModel::kIndent) ? content.substr(Vantor::Quillan::ChatViewModel::kIndent.size()) : "<no indent>" + content;
    };
    screen.ClearRequests();

    screen.Hub().ServerService()->LoadCDTimeChat();
    screen.Step();
    EXPECT_EQ(screen.ScreenManager().GetPeekStateName(), ScreenStates::ChatBoxMessage);
    EXPECT_EQ(line(), "你");
    EXPECT_TRUE(chat.IsAutoWord());

    for (const std::string expected : {"你好呀", "明天见"}) {
        SCOPED_TRACE(expected);
        // Counted afresh for each line, so each pass checks its own growth: none on the first tap,
        // exactly one on the second.
        const size_t saves = screen.RequestsNamed("SaveCurrentNode").size();
        screen.TapAt(kOnThePanel);
        EXPECT_EQ(line(), expected) << "the first tap completes the line";
        EXPECT_EQ(screen.RequestsNamed("SaveCurrentNode").size(), saves);
        screen.TapAt(kOnThePanel);
        screen.Step(2);
        EXPECT_EQ(screen.RequestsNamed("SaveCurrentNode").size(), saves + 1) << "the next tap advances, once";
    }
    EXPECT_EQ(screen.ScreenManager().GetPeekStateName(), ScreenStates::MainMenu);
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second"}));
    // Further frames must not raise the end event again; two entries means one call per
    // subscriber.
    screen.Step(10);
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(ChatBoxScreenTest, TheSkipButtonShowsWhenAskedAndEndsTheChat) {
    stage.chat.EnterChatViewModel(ENPCType::Lead, false);
    stage.Answer(0, 100);
    stage.screen.Step();
    const engine::SceneObject& skip = stage.screen.Find("UI/ChatBoxPanel/SkipButton");
    EXPECT_FALSE(skip.ActiveSelf());

    // The flag reaches the button through the next step, so the step has to come before the check.
    stage.chat.SetShowSkipBtn(true);
    stage.screen.Step();
    ASSERT_TRUE(skip.ActiveInTree());
    stage.screen.Tap("UI/ChatBoxPanel/SkipButton");
    stage.screen.Step();
    EXPECT_EQ(stage.TopState(), ScreenStates::MainMenu);
    EXPECT_TRUE(stage.Saved().empty());
}

TEST_F(ChatBoxScreenTest, EveryBindingOfThePanelResolves) {
    stage.chat.EnterChatViewModel(ENPCType::Lead, false);
    // Goes straight to the choices, so the button rows exist and bind too; the skip button is
    // switched on for the same reason.
    stage.Answer(101, 1);
    stage.chat.SetShowSkipBtn(true);
    stage.screen.Step(3);
    for (const char* error : {"Invalid source path", "Invalid target path", "bindingSource is null", "Failed to find property"}) {
        EXPECT_EQ(log.Count(error), 0u) << error;
    }
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
    // Keeps the test from passing emptily: without both buttons on show, their bindings would not
    // have been tried.
    EXPECT_EQ(Buttons().size(), 2u);
}

}  // namespace
