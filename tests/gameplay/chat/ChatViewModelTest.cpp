/*
 * Drives the chat box through a ChatBoxStage and checks the line, the buttons, the screen state,
 * the animator triggers and the saves that reach the server. The usual path is to enter the chat,
 * step a frame, and call Answer(0, guid) to show a node; a tap then saves that node. A save brings
 * no reply by itself, so the tests raise the replies in the server's place. With a Success reply,
 * a next node of 1 offers the current node's children and 0 empties the buttons, while a Fail
 * closes the box. The typing tests count frames of an exact binary length, so their limits hold to
 * the frame.
 */
#include "gameplay/chat/ChatViewModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/common/ActiveState.h"
#include "framework/screens/ScreenStates.h"
#include "services/client/ClientService.h"
#include "tests/gameplay/chat/ChatBoxStage.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using chattest::ChatBoxStage;
using chattest::LineNode;
using Vantor::ScreenStates;
using Vantor::Quillan::ActiveState;
using Vantor::Quillan::ChatContentType;
using Vantor::Quillan::ENPCType;
using Vantor::Quillan::GoOutType;
using Vantor::Quillan::NPCActionState;
using Vantor::Quillan::Result;

// A line, the line after it, then a choice between two answers, each leading on.
const std::vector<LineNode> kStory = {
    {100, "早上好", {101}},
    {101, "今天去哪里？", {102, 103}},
    {102, "去公园", {104}},
    {103, "去海边", {104}},
    {104, "好呀！"},
    {110, "没有孩子的选择"},
};

// One stage at a time: the box reads process-wide objects, which a stage installs.
class ChatViewModelTest : public ::testing::Test {
protected:
    // The old stage has to go first, because its destructor sets the process-wide objects to null
    // and would otherwise undo the new stage's setup. A reference returned by an earlier call
    // dangles after this one.
    ChatBoxStage& Make(const std::vector<LineNode>& story = kStory) {
        box_.reset();
        box_.emplace(story);
        return *box_;
    }
    // Opens the box for the lead and shows node 100, typed out at once.
    static void OpenOnFirstLine(ChatBoxStage& stage) {
        // Without a delay the line is complete within the ten frames below, so the next tap saves
        // the node instead of completing the line.
        stage.settings.SetPerWordDelay(0);
        stage.chat.EnterChatViewModel(ENPCType::Lead, false);
        stage.screen.Step();
        stage.Answer(0, 100);
        stage.screen.Step(10);
    }

    // On to node 101 and the choice after it.
    static void ShowTheChoice(ChatBoxStage& stage) {
        OpenOnFirstLine(stage);
        stage.Answer(100, 101);
        stage.screen.Step(10);
        // 1 is no node of kStory: it makes the box offer the children of 101, which are 102 and
        // 103. No frame is stepped here, so a test can raise another reply first.
        stage.Answer(101, 1);
    }

private:
    // Optional so that a test can choose its story and replace the stage in place; a stage can be
    // neither copied nor moved.
    std::optional<ChatBoxStage> box_;
};

TEST_F(ChatViewModelTest, NothingIsSentUntilATapAndEachTapSendsOneSave) {
    ChatBoxStage& stage = Make();
    OpenOnFirstLine(stage);
    EXPECT_EQ(stage.TopState(), ScreenStates::ChatBoxMessage);
    EXPECT_TRUE(stage.controller.IsChatting());
    EXPECT_EQ(stage.Line(), "早上好");
    // Idle frames alone must not save. The save is sent by a frame, but only after a tap has
    // cleared GameStop.
    stage.screen.Step(30);
    EXPECT_TRUE(stage.Saved().empty()) << "GameStop starts set";

    stage.Tap();
    EXPECT_EQ(stage.Saved(), (std::vector<int32_t>{100}));
    stage.screen.Step(30);
    EXPECT_EQ(stage.Saved(), (std::vector<int32_t>{100})) << "the save sets GameStop again";

    // No reply: each tap sends the same save again.
    stage.Tap();
    EXPECT_EQ(stage.Saved(), (std::vector<int32_t>{100, 100}));
}

TEST_F(ChatViewModelTest, ASuccessWhileTheControllerLoadsWaitsForTheLoadingToEnd) {
    ChatBoxStage& stage = Make();
    stage.chat.EnterChatViewModel(ENPCType::Lead, false);
    stage.screen.Step();
    stage.controller.SetIsLoading(true);
    stage.Answer(0, 100);
    stage.screen.Step(20);
    EXPECT_EQ(stage.chat.Content(), "");
    EXPECT_EQ(stage.chat.CurrentNode(), nullptr);

    // No second reply is raised, so node 100 can appear only if the box kept the first one while
    // the controller was loading.
    stage.controller.SetIsLoading(false);
    stage.screen.Step(2);
    ASSERT_NE(stage.chat.CurrentNode(), nullptr);
    EXPECT_EQ(stage.chat.CurrentNode()->GUID(), 100);
}

TEST_F(ChatViewModelTest, AChoiceKeepsTheLineAndOffersEveryChildInTheGraphsOrder) {
    ChatBoxStage& stage = Make();
    ShowTheChoice(stage);
    stage.screen.Step();

    EXPECT_EQ(stage.Line(), "今天去哪里？");
    EXPECT_TRUE(stage.chat.IsChoice());
    EXPECT_TRUE(stage.chat.IsShowButton());
    ASSERT_EQ(stage.chat.ChooseBtnList().Count(), 2u);
    EXPECT_EQ(stage.chat.ChooseBtnList()[0]->BtnText(), "去公园");
    EXPECT_EQ(stage.chat.ChooseBtnList()[1]->BtnText(), "去海边");
    // Tap also steps a frame, so a save that got past the choice would already show in Saved().
    stage.Tap();
    EXPECT_TRUE(stage.Saved().empty()) << "no advance while the choice is offered";

    stage.chat.ChooseBtnList()[1]->BtnCommand()->Execute();
    // No frame runs between the press and this check: unlike a tap on the box, a button sends its
    // save on the spot.
    EXPECT_EQ(stage.Saved(), (std::vector<int32_t>{103}));
    EXPECT_FALSE(stage.chat.IsChoice());
    EXPECT_FALSE(stage.chat.IsShowButton());
    EXPECT_EQ(stage.chat.ChooseBtnList().Count(), 0u);
    stage.screen.Step(5);
    EXPECT_EQ(stage.Saved(), (std::vector<int32_t>{103})) << "the chosen node is the cursor, not a line";
}

TEST_F(ChatViewModelTest, ANextNodeOfZeroEmptiesTheButtonsAndKeepsTheLine) {
    ChatBoxStage& stage = Make();
    ShowTheChoice(stage);
    // The same cursor as Fail() uses, but with Success. The result, not the zero, decides whether
    // the box closes.
    stage.Answer(0, 0);
    stage.screen.Step();
    EXPECT_EQ(stage.chat.ChooseBtnList().Count(), 0u);
    EXPECT_EQ(stage.Line(), "今天去哪里？");
    EXPECT_EQ(stage.TopState(), ScreenStates::ChatBoxMessage);
}

TEST_F(ChatViewModelTest, EachLinePlaysTheSpeakingTriggerThatTheTableGives) {
    struct Case {
        ActiveState busy;
        std::string animation;
        std::string trigger;
    };
    // Learning outranks the node's animation, so "Smile" still gives the Learning trigger. In the
    // None state "Smile" gives Emo_Smile and an empty name the plain trigger; an unknown name
    // while Playing falls back to the plain one too.
    const Case cases[] = {
        {ActiveState::Learning, "Smile", "Speak_PuTong_KanShu"},
        {ActiveState::Learning, "", "Speak_PuTong_KanShu"},
        {ActiveState::None, "", "Speak_PuTong"},
        {ActiveState::Playing, "NoSuchAnimation", "Speak_PuTong"},
        {ActiveState::None, "Smile", "Emo_Smile"},
    };
    const std::vector<std::string> every = {"Speak_PuTong_KanShu", "Speak_PuTong", "Emo_Smile"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation + " " + c.trigger);
        // A new stage for each case brings a new animator, so a trigger left set by an earlier
        // case cannot count.
        ChatBoxStage& box = Make({{200, "你好", {}, c.animation}});
        box.Document().SetIsBusying(c.busy);
        box.Push();
        box.chat.EnterChatViewModel(ENPCType::Lead, false);
        box.screen.Step();
        // The trigger is checked without a frame in between, so it must be set while the reply is
        // handled. The busy state therefore has to be pushed before this call.
        box.Answer(0, 200);
        for (const std::string& trigger : every) {
            EXPECT_EQ(box.leadAnimator.IsTriggerSet(trigger), trigger == c.trigger) << trigger;
        }
    }
}

TEST_F(ChatViewModelTest, AFailClosesTheBoxReturnsTheActiveLeadToIdleAndRunsTheEndHandlersOnce) {
    ChatBoxStage& stage = Make();
    int ended = 0;
    stage.chat.OnChatEnd().Subscribe([&ended] { ++ended; });
    OpenOnFirstLine(stage);
    // Puts one save on record, so that the comparison at the end shows that closing the box added
    // none.
    stage.Tap();
    stage.Fail();
    stage.screen.Step();

    EXPECT_TRUE(stage.leadAnimator.IsTriggerSet("ReturnIdle"));
    EXPECT_EQ(stage.TopState(), ScreenStates::MainMenu);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(stage.controller.IsChatting());
    EXPECT_EQ(stage.chat.CurChatContentType(), ChatContentType::Section);
    stage.screen.Step(10);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(stage.Saved(), (std::vector<int32_t>{100})) << "GameStop stays set after the end";
}

TEST_F(ChatViewModelTest, ALeadThatIsNotActiveIsNotSentToIdle) {
    ChatBoxStage& stage = Make();
    // Replaces the Activing state that the stage's constructor set. The box still closes; only the
    // ReturnIdle trigger depends on the state.
    stage.lead.SetCurActionState(NPCActionState::Learning);
    OpenOnFirstLine(stage);
    stage.Fail();
    EXPECT_FALSE(stage.leadAnimator.IsTriggerSet("ReturnIdle"));
    EXPECT_EQ(stage.TopState(), ScreenStates::MainMenu);
}

TEST_F(ChatViewModelTest, TheSkipButtonDuringAnOutingChoiceKeepsTheBoxOpen) {
    ChatBoxStage& stage = Make();
    OpenOnFirstLine(stage);
    // Shown first, so that the check below proves the press hid the button and does not pass on a
    // flag that was false all along.
    stage.chat.SetShowSkipBtn(true);
    stage.chat.SetCurGoOutType(GoOutType::Travel);
    stage.chat.SkipCommand()->Execute();
    stage.screen.Step();
    EXPECT_FALSE(stage.chat.ShowSkipBtn());
    EXPECT_EQ(stage.TopState(), ScreenStates::ChatBoxMessage);
}

TEST_F(ChatViewModelTest, EndHandlersRunInOrderAndChangesDuringARunCountFromTheNextTime) {
    ChatBoxStage& stage = Make();
    std::vector<std::string> ran;
    // Declared before the first handler, which captures it by reference. It receives its handle
    // below, before any run can read it.
    engine::SubscriptionHandle second;
    stage.chat.OnChatEnd().Subscribe([&] {
        ran.push_back("first");
        stage.chat.OnChatEnd().Unsubscribe(second);
        stage.chat.OnChatEnd().Subscribe([&] { ran.push_back("added"); });
    });
    second = stage.chat.OnChatEnd().Subscribe([&] { ran.push_back("second"); });
    stage.chat.OnChatEnd().Subscribe([&] { ran.push_back("third"); });

    OpenOnFirstLine(stage);
    stage.Fail();
    // Removal counts at once for a handler whose turn has not come, so "second" is skipped in this
    // very run. The handler added during the run waits for the next one.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));

    ran.clear();
    OpenOnFirstLine(stage);
    stage.Fail();
    // The first handler subscribes another "added" in this run as well. Only the one from the
    // previous run is heard, so the name appears once.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third", "added"}));
}

TEST_F(ChatViewModelTest, AnotherStateOnTopClearsTheChattingFlag) {
    ChatBoxStage& stage = Make();
    OpenOnFirstLine(stage);
    ASSERT_TRUE(stage.controller.IsChatting());
    // The box is only covered here: no reply has ended the chat, so the change of the top state
    // alone must clear the flag.
    stage.screen.PushState(ScreenStates::MainMenu);
    EXPECT_FALSE(stage.controller.IsChatting());
}

TEST_F(ChatViewModelTest, TheFrameClearsAStaleChattingFlagBeforeItSendsTheSave) {
    ChatBoxStage& stage = Make();
    bool chattingAtSave = true;
    // Reads the flag at the moment of the save, since a check after the frame could not tell which
    // came first. chattingAtSave starts as true, so the test also fails if no save is sent.
    stage.Server().onSave = [&] { chattingAtSave = stage.controller.IsChatting(); };
    stage.controller.SetIsChatting(true);
    stage.chat.CloseCommand()->Execute();
    stage.screen.Step();
    // The box was never entered and has no current node, which the recorder stores as 0.
    EXPECT_EQ(stage.Saved(), (std::vector<int32_t>{0}));
    EXPECT_FALSE(chattingAtSave);
}

TEST_F(ChatViewModelTest, ACursorNamingANodeTheStoryLacksEndsTheChat) {
    struct Case {
        const char* what;
        int32_t current;
        int32_t next;
        int32_t logged;
    };
    // The last number is the GUID that the log must name: the next node when the graph lacks that
    // one, otherwise the current node whose children were asked for. Node 110 exists but has no
    // children, so there is nothing to offer.
    const Case cases[] = {
        {"a next node the graph lacks", 100, 9999, 9999},
        {"a choice after a node the graph lacks", 9998, 1, 9998},
        {"a choice after a node without children", 110, 1, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChatBoxStage& box = Make(kStory);
        // Created after the stage, so it does not count messages from the stage's construction.
        testsupport::CapturingLogSink log;
        box.chat.EnterChatViewModel(ENPCType::Lead, false);
        box.screen.Step();
        box.Answer(c.current, c.next);
        box.screen.Step();
        EXPECT_EQ(box.TopState(), ScreenStates::MainMenu);
        EXPECT_FALSE(box.chat.IsChoice());
        EXPECT_FALSE(box.chat.IsShowButton());
        EXPECT_GE(log.Count(std::to_string(c.logged)), 1u);
    }
}

TEST_F(ChatViewModelTest, ALoadErrorShowsTheMessageWithoutTheIndentAndATapLetsTheRulesClose) {
    ChatBoxStage& stage = Make();
    stage.chat.LoadChatErrorEvent("读取对话失败");
    stage.screen.Step();
    EXPECT_EQ(stage.TopState(), ScreenStates::ChatBoxMessage);
    // Reads Content() directly, because Line() would put its "<no indent>" marker before this
    // message.
    EXPECT_EQ(stage.chat.Content(), "读取对话失败");
    EXPECT_FALSE(stage.chat.IsAutoSkipOn());

    stage.Tap();
    // No node is current after a load error, so the save carries none and is recorded as 0. The
    // tap does not close the box; the Fail reply does.
    EXPECT_EQ(stage.Saved(), (std::vector<int32_t>{0}));
    stage.Fail();
    stage.screen.Step();
    EXPECT_EQ(stage.TopState(), ScreenStates::MainMenu);
}

TEST_F(ChatViewModelTest, TheStartChatReplyOpensTheBoxForThatCompanion) {
    ChatBoxStage& stage = Make();
    Vantor::Quillan::ClientService::Instance().RaiseReplyStartChatEvent(ENPCType::Lead, true);
    stage.screen.Step();
    EXPECT_EQ(stage.TopState(), ScreenStates::ChatBoxMessage);
    // The reply carries only a type, which the box has to resolve to the NPC that the stage
    // created.
    EXPECT_EQ(stage.chat.CurNPC(), &stage.lead);
    EXPECT_TRUE(stage.chat.IsAutoSkipOn());
    EXPECT_TRUE(stage.chat.IsAutoSkip());
}

TEST_F(ChatViewModelTest, ADestroyedBoxHearsNoMoreRepliesAndLeavesTheScreenStateAlone) {
    ChatBoxStage& stage = Make();
    int ended = 0;
    stage.chat.OnChatEnd().Subscribe([&ended] { ++ended; });
    // The object goes only at the end of the frame, hence the step. From then on stage.chat is a
    // dangling reference and must not be used.
    stage.chat.Owner().DestroyAtFrameEnd();
    stage.screen.Step();
    ASSERT_EQ(stage.screen.Runtime().FindInScenes<Vantor::Quillan::ChatViewModel>(true), nullptr);

    Vantor::Quillan::ClientService& hub = Vantor::Quillan::ClientService::Instance();
    hub.RaiseReplyStartChatEvent(ENPCType::Lead, false);
    hub.RaiseReplyLoadChatErrorEvent("读取对话失败");
    stage.Answer(0, 100);
    // Entering and leaving the box's own screen state must not reach the destroyed box either: it
    // would set the chatting flag or run the end handlers.
    stage.screen.PushState(ScreenStates::ChatBoxMessage);
    stage.screen.PopState();
    EXPECT_EQ(stage.TopState(), ScreenStates::MainMenu);
    EXPECT_FALSE(stage.controller.IsChatting());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(stage.Saved().empty());
}

// Typing.

TEST_F(ChatViewModelTest, SubstitutionPutsInNamesFiresAnInlineAnimationAndClosesTheLine) {
    ChatBoxStage& stage = Make();
    struct Case {
        std::string text;
        bool speaker;
        std::string shown;
        std::string trigger;  // empty: none fires
    };
    // With a speaker, a tag is cut together with all that follows it, so "后面" is dropped. A "#"
    // without any "==" in the text stays, whereas "a==b#animation" is cut at the "#" though it
    // names no animation. A final "！" becomes "。", but one inside the line or an ASCII "!" is
    // kept. The last case shows the order: "！" ends the line only once the tag is cut, and is then
    // replaced. Without a speaker the names are still put in, but the tag stays as text.
    const Case cases[] = {
        {"<姓><名>好！", true, "李雷好。", ""},
        {"<名>", false, "雷", ""},
        {"你好！呀", true, "你好！呀", ""},
        {"Hi!", true, "Hi!", ""},
        {"", true, "", ""},
        {"看#animation==Smile#后面", true, "看", "Emo_Smile"},
        {"看#animation==Smile#后面", false, "看#animation==Smile#后面", ""},
        {"看#animation==NoSuch", true, "看", ""},
        {"看#没有等号", true, "看#没有等号", ""},
        {"a==b#animation", true, "a==b", ""},
        {"<姓>说！#animation==Smile", true, "李说。", "Emo_Smile"},
    };
    // "<姓>" takes the first name and "<名>" the last name, so "<姓><名>" reads "李雷".
    stage.Document().SetFirstName("李");
    stage.Document().SetLastName("雷");
    stage.Push();
    // Without a speaking companion first: the box has named none yet.
    for (const bool speaker : {false, true}) {
        if (speaker) stage.chat.EnterChatViewModel(ENPCType::Lead, false);
        for (const Case& c : cases) {
            if (c.speaker != speaker) continue;
            SCOPED_TRACE(c.text);
            // All cases share one animator, so a trigger from the case before has to be cleared.
            stage.leadAnimator.ResetTrigger("Emo_Smile");
            EXPECT_EQ(stage.chat.ChangeChatContent(c.text), c.shown);
            EXPECT_EQ(stage.leadAnimator.IsTriggerSet("Emo_Smile"), c.trigger == "Emo_Smile");
        }
    }
}

TEST_F(ChatViewModelTest, AnInlineAnimationFiresWhenTypingStartsAndAgainWhenATapCompletesTheLine) {
    ChatBoxStage& box = Make({{300, "你看#animation==Smile#", {301}}, {301, "嗯"}});
    // One second per unit keeps the second character from appearing by itself before the tap.
    box.settings.SetPerWordDelay(1);
    box.chat.EnterChatViewModel(ENPCType::Lead, false);
    box.screen.Step();
    box.Answer(0, 300);
    // Consuming the trigger clears it, so the same check after the tap passes only if completing
    // the line fires the animation again.
    EXPECT_TRUE(box.leadAnimator.ConsumeTrigger("Emo_Smile"));
    EXPECT_EQ(box.Line(), "你");
    box.Tap();
    EXPECT_TRUE(box.leadAnimator.ConsumeTrigger("Emo_Smile"));
    EXPECT_EQ(box.Line(), "你看");
}

// Delays that binary fractions hold exactly, and a clock step that divides them.
constexpr double kStep = 1.0 / 64;
// Four steps of kStep, so a new unit falls due on every fourth frame.
constexpr float kPerWord = 1.0f / 16;

TEST_F(ChatViewModelTest, TheTypewriterShowsOneUnitPerDelayOfGameTime) {
    ChatBoxStage& box = Make({{400, "0123456789", {401}}, {401, "下一句"}});
    box.settings.SetPerWordDelay(kPerWord);
    box.chat.EnterChatViewModel(ENPCType::Lead, false);
    box.screen.Step();
    box.Answer(0, 400);
    EXPECT_EQ(box.Line(), "0");
    EXPECT_TRUE(box.chat.IsAutoWord());

    // The first unit appears at once and each later one after a delay. This is 36 - 1 = 35 frames:
    // eight delays have passed, so nine units show, and frame 36 brings the tenth. Typing then
    // lasts one more delay, to frame 40.
    box.StepGame(9 * kPerWord - kStep, kStep);
    EXPECT_EQ(box.Line(), "012345678");
    box.StepGame(kStep, kStep);
    EXPECT_EQ(box.Line(), "0123456789");
    EXPECT_TRUE(box.chat.IsAutoWord()) << "the last unit still waits its delay";
    box.StepGame(kPerWord - kStep, kStep);
    EXPECT_TRUE(box.chat.IsAutoWord());
    box.StepGame(kStep, kStep);
    EXPECT_FALSE(box.chat.IsAutoWord());
}

TEST_F(ChatViewModelTest, AFirstTapCompletesTheLineAndASecondAdvances) {
    ChatBoxStage& box = Make({{400, "0123456789", {401}}, {401, "下一句"}});
    box.settings.SetPerWordDelay(kPerWord);
    box.chat.EnterChatViewModel(ENPCType::Lead, false);
    box.screen.Step();
    box.Answer(0, 400);
    box.StepGame(3 * kPerWord, kStep);

    // After 12 frames "0123" is out. This tap must only complete the line: if it cleared GameStop
    // as well, the frame inside Tap would save node 400.
    box.Tap();
    EXPECT_EQ(box.Line(), "0123456789");
    EXPECT_FALSE(box.chat.IsAutoWord());
    EXPECT_TRUE(box.Saved().empty());
    box.StepGame(1, kStep);
    EXPECT_EQ(box.Line(), "0123456789") << "a stopped typewriter types no more";
    box.Tap();
    EXPECT_EQ(box.Saved(), (std::vector<int32_t>{400}));
}

TEST_F(ChatViewModelTest, ACharacterOutsideTheBasicPlaneWaitsTwoDelaysAndIsNeverShownInHalves) {
    // The literal is split before "b" because b is a hex digit and would be read as part of the
    // \x80 escape. The character between the letters takes four bytes in UTF-8 and two units in
    // UTF-16.
    ChatBoxStage& box = Make({{500, "a\xF0\x9F\x98\x80" "b"}});
    box.settings.SetPerWordDelay(kPerWord);
    box.chat.EnterChatViewModel(ENPCType::Lead, false);
    box.screen.Step();
    box.Answer(0, 500);
    EXPECT_EQ(box.Line(), "a");
    box.StepGame(kPerWord, kStep);
    EXPECT_EQ(box.Line(), "a\xF0\x9F\x98\x80");
    // The character appears whole after one delay but counts as two units, so "b" comes eight
    // frames later, not four.
    box.StepGame(2 * kPerWord - kStep, kStep);
    EXPECT_EQ(box.Line(), "a\xF0\x9F\x98\x80");
    box.StepGame(kStep, kStep);
    EXPECT_EQ(box.Line(), "a\xF0\x9F\x98\x80" "b");
}

TEST_F(ChatViewModelTest, TheTypewriterStandsStillAtTimeScaleZero) {
    ChatBoxStage& box = Make({{400, "0123456789"}});
    box.settings.SetPerWordDelay(kPerWord);
    box.chat.EnterChatViewModel(ENPCType::Lead, false);
    box.screen.Step();
    // Stopped before the line starts. The first unit needs no delay and still appears; the 120
    // frames below would be enough for all ten units at scale 1.
    box.screen.Runtime().GetTime().SetScale(0);
    box.Answer(0, 400);
    box.screen.Step(120, kStep);
    EXPECT_EQ(box.Line(), "0");
}

TEST_F(ChatViewModelTest, TheAutomaticAdvanceWaitsRealSecondsThenTapsOrPressesTheFirstButton) {
    struct Case {
        const char* what;
        double scale;
        bool buttons;
    };
    const Case cases[] = {
        {"a line", 1, false},
        {"a line at time scale 0", 0, false},
        {"buttons", 1, true},
        {"buttons at time scale 0", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChatBoxStage& box = Make(kStory);
        box.settings.SetPerWordDelay(kPerWord);
        box.settings.SetAutoSkipDelay(2);
        box.chat.EnterChatViewModel(ENPCType::Lead, true);
        box.screen.Step();
        box.screen.Runtime().GetTime().SetScale(c.scale);
        if (c.buttons) {
            box.Answer(101, 1);
        } else {
            box.Answer(0, 100);
            box.Tap();  // completes the line at once, whatever the time scale
        }
        // The wait of two seconds is 128 frames. After 127 nothing may be sent; the two further
        // frames leave one to spare. At scale 0 the same count must hold, so the wait cannot run
        // on game time.
        box.screen.Step(static_cast<int>(2 / kStep) - 1, kStep);
        EXPECT_TRUE(box.Saved().empty());
        box.screen.Step(2, kStep);
        EXPECT_EQ(box.Saved(), (std::vector<int32_t>{c.buttons ? 102 : 100}));
    }
}

TEST_F(ChatViewModelTest, ALineThatCompletesByItselfAdvancesAfterTheDelay) {
    ChatBoxStage& box = Make(kStory);
    box.settings.SetPerWordDelay(kPerWord);
    box.settings.SetAutoSkipDelay(2);
    box.chat.EnterChatViewModel(ENPCType::Lead, true);
    box.screen.Step();
    box.Answer(0, 100);  // three characters: complete after three delays
    box.StepGame(3 * kPerWord, kStep);
    ASSERT_FALSE(box.chat.IsAutoWord());
    // The wait counts from the end of typing. If it began with the first unit, it would run out 12
    // frames earlier and this check would find a save.
    box.StepGame(2 - kStep, kStep);
    EXPECT_TRUE(box.Saved().empty());
    box.StepGame(2 * kStep, kStep);
    EXPECT_EQ(box.Saved(), (std::vector<int32_t>{100}));
}

TEST_F(ChatViewModelTest, ATapCancelsTheWaitingAdvanceAndTheOutingDialogNeverStartsOne) {
    ChatBoxStage& box = Make(kStory);
    box.settings.SetPerWordDelay(0);
    box.settings.SetAutoSkipDelay(2);
    box.chat.EnterChatViewModel(ENPCType::Lead, true);
    box.screen.Step();
    box.Answer(0, 100);
    box.screen.Step(5);
    box.Tap();
    EXPECT_EQ(box.Saved(), (std::vector<int32_t>{100}));
    // Three seconds outlast the two-second wait, so a wait that survived the tap would have sent a
    // second save by now.
    box.StepGame(3, kStep);
    EXPECT_EQ(box.Saved(), (std::vector<int32_t>{100})) << "the tap advanced and cancelled the wait";

    box.chat.SetCurChatContentType(ChatContentType::GoOut);
    // Called directly, as no new line is there to start the wait. With the GoOut content type it
    // must not begin one, so three more seconds add no save.
    box.chat.AutoSkip();
    box.StepGame(3, kStep);
    EXPECT_EQ(box.Saved(), (std::vector<int32_t>{100}));
}

}  // namespace
