// The game played as the executable runs it (GameDriver): the story driven through the hub, and
// the timers across a scene load, the client copies from the start-up on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/binding/BindingManager.h"
#include "framework/json/JsonExtension.h"
#include "gameplay/companion/GameStateManager.h"
#include "gameplay/companion/PlayerCharacter.h"
#include "services/client/ClientService.h"
#include "services/startup/TimeService.h"
#include "tests/app/GameDriver.h"
#include "tests/support/HubRecorder.h"

namespace {

using namespace Vantor::Quillan;

class ApplicationPlayTest : public playtest::GameDriver {};

TEST_F(ApplicationPlayTest, TheStoryAdvancesWhenDrivenAndIsWhereItWasAfterARestart) {
    std::string player;
    std::string inventory;
    int32_t current = 0;
    int32_t next = 0;
    Play([&](engine::Runtime& runtime) {
        testsupport::HubRecorder recorder(ClientService::Instance());
        StartUp(runtime);
        EXPECT_EQ(recorder.Matching("Push").front(), "PushInventoryData");
        EXPECT_EQ(recorder.player.Gold(), 800);
        ASSERT_TRUE(recorder.player.CurrentSection()->empty());

        // A new player has no section yet: the first is asked for, as the companions do.
        Server().UnlockNewSection();
        Frame(runtime);
        EXPECT_EQ(recorder.Matching("ReplyStartNewSection"),
                  std::vector<std::string>{"ReplyStartNewSection(loadResult=Success, type=Pet)"});
        Read(runtime, recorder, [] { return true; });
        EXPECT_EQ(recorder.Matching("ReplySaveCurrentNode(result=Fail)").size(), 1u);  // the prologue's end
        EXPECT_EQ(recorder.player.NextNode(), 0);

        Server().UnlockNewSection();
        Frame(runtime);
        EXPECT_EQ(recorder.player.CurrentSection(), "第一章_初见成谜");
        // The name entry passed by going on, as a player who skips it, and two lines more.
        Read(runtime, recorder, [] { return false; });
        Read(runtime, recorder, [] { return true; }, 2);
        EXPECT_TRUE(recorder.player.NpcAction().IsGreetChat());
        current = recorder.player.CurrentNode();
        next = recorder.player.NextNode();
        EXPECT_NE(current, 0);
        EXPECT_NE(next, 0);
        player = Vantor::JsonExtension::ToJson(recorder.player);
        inventory = Vantor::JsonExtension::ToJson(recorder.inventory);
    });

    Play([&](engine::Runtime& runtime) {
        testsupport::HubRecorder recorder(ClientService::Instance());
        StartUp(runtime);
        EXPECT_EQ(recorder.player.CurrentNode(), current);
        EXPECT_EQ(recorder.player.NextNode(), next);
        EXPECT_EQ(recorder.player.LastUnlockSection(), "第一章_初见成谜");
        EXPECT_TRUE(recorder.inventory.SectionItems().ContainsKey("序章_序章"));
        EXPECT_TRUE(recorder.inventory.SectionItems().ContainsKey("第一章_初见成谜"));
        EXPECT_EQ(Vantor::JsonExtension::ToJson(recorder.player), player);
        EXPECT_EQ(Vantor::JsonExtension::ToJson(recorder.inventory), inventory);
    });
}

// The timers live on the server manager's object, which stays when the main scene takes over.
TEST_F(ApplicationPlayTest, TheTimersKeepRunningAfterASceneLoad) {
    Play([&](engine::Runtime& runtime) {
        testsupport::HubRecorder recorder(ClientService::Instance());
        while (!runtime.FindScene("Start")) Frame(runtime);
        TimeService* timers = TimeService::Instance();
        StartUp(runtime);
        Frame(runtime);
        EXPECT_EQ(runtime.FindScene("Start"), nullptr);
        EXPECT_EQ(TimeService::Instance(), timers);

        // 10:00 to 19:00 a minute at a time: night falls once.
        for (int minute = 0; minute < 9 * 60; ++minute) Frame(runtime, 60);
        EXPECT_EQ(recorder.Matching("ReplyDayOrNight"), std::vector<std::string>{"ReplyDayOrNight(timeRange=Night)"});
    });
}

// The executable installs the client copies before the start-up chain runs, so the login's
// documents reach them and every later push follows.
TEST_F(ApplicationPlayTest, TheClientCopiesHoldTheDocumentsFromTheLoginOn) {
    Play([&](engine::Runtime& runtime) {
        StartUp(runtime);
        const PlayerCharacter& player = PlayerCharacter::Instance();
        ASSERT_NE(player.PlayerMsg(), nullptr);
        EXPECT_EQ(player.Gold(), 800);
        EXPECT_EQ(Vantor::BindingManager::Instance().GetSource(PlayerCharacter::BindingName), &player);
        ASSERT_NE(GameStateManager::Instance().StateMsg(), nullptr);

        Server().UnlockNewSection();
        Frame(runtime);
        EXPECT_EQ(player.PlayerMsg()->CurrentSection(), "序章_序章");
        EXPECT_NE(player.PlayerMsg()->CurrentNode(), 0);
    });
}

}  // namespace
