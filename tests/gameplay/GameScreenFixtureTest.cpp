/*
 * Checks the timing that GameScreenFixture gives the screen tests. Story content goes in through
 * Rules() before Start(), after which the game's singletons can be queried. Requests and scripted
 * replies wait for Step(), so the first two tests look both before and after a step. The last test
 * covers the loading state, which needs no step to end.
 */
#include "tests/support/GameScreenFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/story/AllGameData.h"
#include "gameplay/companion/GameStateManager.h"
#include "gameplay/companion/NPCController.h"
#include "gameplay/companion/PlayerCharacter.h"

namespace {

using Vantor::Quillan::AllGameData;
using Vantor::Quillan::ClientService;
using Vantor::Quillan::InventoryResult;
using Vantor::Quillan::ItemType;
using Vantor::Quillan::NPCController;
using Vantor::Quillan::PlayerCharacter;
using Vantor::Quillan::TextType;

using Lines = std::vector<std::string>;

// The game side every screen test stands on: a request noted at once and answered a frame later
// through the game's hub into the client copies, over the test's own story.
TEST(GameScreenFixtureTest, ARequestRunsAFrameLaterAndItsAnswerReachesTheCopies) {
    testsupport::GameScreenFixture screen;
    screen.Rules().AddSection("CDTime_1", {{51000, TextType::Model, {51001}}, {51001, TextType::Model, {}, false, true, "你好"}});
    screen.Rules().AddChats({"CDTime_2"});
    screen.Start();
    ASSERT_NE(PlayerCharacter::Instance().PlayerMsg(), nullptr);
    EXPECT_EQ(PlayerCharacter::Instance().Gold(), screen.Rules().PlayerDocument().Gold());
    EXPECT_EQ(PlayerCharacter::Instance().PlayerMsg()->SignDays(), screen.Rules().PlayerDocument().SignDays());
    // This changes the rules' document, not the client copy. The CurrentSection expectation after
    // the step shows the change arriving with the answer.
    screen.Rules().PlayerDocument().SetCurrentSection("序章_序章");
    ASSERT_NE(Vantor::Quillan::GameStateManager::Instance().StateMsg(), nullptr);
    ASSERT_NE(AllGameData::Instance().GetNodeById(51001), nullptr);
    EXPECT_EQ(AllGameData::Instance().GetNodeTextById(51001), std::optional<std::string>("你好"));

    screen.Hub().ServerService()->LoadCDTimeChat();
    // Two separate logs are compared: Requests() already has the call with its argument list,
    // while the rules' recorder stays empty until the step.
    EXPECT_EQ(screen.Requests(), Lines{"LoadCDTimeChat()"});
    EXPECT_TRUE(screen.Rules().Recorder().Lines().empty()) << "a request ran inside the call";

    screen.Step();
    EXPECT_EQ(screen.Rules().Recorder().Matching("ReplyStartChat").size(), 1u);
    const int32_t first = PlayerCharacter::Instance().PlayerMsg()->CurrentNode();
    // Either chat may be picked: CDTime_1 starts at 51000 and the other at 50000, so NextNode is
    // 51001 or 50001.
    EXPECT_TRUE(first == 51000 || first == 50000) << first;
    EXPECT_EQ(PlayerCharacter::Instance().PlayerMsg()->NextNode(), first + 1);
    EXPECT_EQ(PlayerCharacter::Instance().PlayerMsg()->CurrentSection(), std::optional<std::string>("序章_序章"));
    EXPECT_EQ(screen.RequestsNamed("LoadCDTimeChat").size(), 1u);
    // Names match whole, not by prefix: the noted LoadCDTimeChat must not count as LoadCDTime.
    EXPECT_TRUE(screen.RequestsNamed("LoadCDTime").empty());
}

TEST(GameScreenFixtureTest, AScriptedReplyArrivesOnTheNextFrame) {
    testsupport::GameScreenFixture screen;
    screen.Start();
    Lines heard;
    // The handler captures heard by reference, so heard is declared first and outlives the
    // subscription.
    auto subscription = ClientService::Instance().ReplyBuyItemEvent().SubscribeScoped(
        [&heard](InventoryResult, ItemType, const std::string& id) { heard.push_back(id); });
    screen.ScriptReply([](ClientService& hub) { hub.RaiseReplyBuyItemEvent(InventoryResult::Success, ItemType::Gold, "Gold"); });
    EXPECT_TRUE(heard.empty());
    screen.Step();
    EXPECT_EQ(heard, Lines{"Gold"});
    // A scripted reply is used up by one step, so a second step adds nothing to the list.
    screen.Step();
    EXPECT_EQ(heard, Lines{"Gold"});
}

TEST(GameScreenFixtureTest, TheCompanionsAreLoadingOnlyWhileATestHoldsIt) {
    {
        // The inner block destroys this fixture before the held one is built, so two never exist
        // at once.
        testsupport::GameScreenFixture screen;
        screen.Start();
        ASSERT_NE(NPCController::Instance(), nullptr);
        EXPECT_FALSE(NPCController::Instance()->IsLoading());
    }
    testsupport::GameScreenFixture held({.holdLoading = true});
    held.Start();
    EXPECT_TRUE(NPCController::Instance()->IsLoading());
    // Takes effect inside the call: no step lies between it and the check.
    held.EndLoading();
    EXPECT_FALSE(NPCController::Instance()->IsLoading());
}

}  // namespace
