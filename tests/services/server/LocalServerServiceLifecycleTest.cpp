/*
 * Follows the local rules service from loading the save to the end of the game, and checks what
 * each stage sends and stores. Start(false) stops before BeginGame, so a test can first edit the
 * last login, the currencies or the counts that BeginGame then acts on; plain Start goes through
 * it. The client copies in the recorder are filled by pushes, and a push carries only what changed
 * since the last one, so an empty push proves that the client was already up to date. A few tests
 * cover the account requests, the tutorial state and the choice of random source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/loop/Runtime.h"
#include "services/server/AdvertisementHook.h"
#include "tests/support/RulesHarness.h"

namespace {

using rulestest::Lines;
using rulestest::RulesHarness;
using namespace Vantor::Quillan;

// This reply and the next mark the daily reset, so a start without any reply line is one that
// skipped it.
constexpr const char* kSignBroken = "ReplyClaimDailyReward(result=SignBroken, reply=null)";
constexpr const char* kWelfareRefresh = "ReplyWelfare(result=NeedRefresh, index=0)";

// Counts the calls, so a test can tell one touch from none or several.
class Advertisements final : public AdvertisementHook {
public:
    void Touch() override { ++touches; }
    int touches = 0;
};

// A custom-chat search entry with spent patience.
std::shared_ptr<SearchMessage> Spent() {
    auto search = std::make_shared<SearchMessage>();
    // The two search counts are cleared at a start, while the total of 9 has to survive; the three
    // values differ so that a mix-up would show.
    search->SetSearchCount(3);
    search->SetPetSearchCount(2);
    search->SetSearchTotalCount(9);
    return search;
}

TEST(LocalServerServiceLifecycleTest, InitLoadsTheSaveAndTheFirstPushesFillTheClientCopies) {
    RulesHarness rules;
    rules.Start(false);
    // Loading alone sends nothing; the client has to ask for each document.
    EXPECT_TRUE(rules.Recorder().Lines().empty());

    // The three requests return nothing here; their answers arrive as pushes, in the order asked.
    rules->GetInventoryData();
    rules->GetPlayerData();
    rules->GetStateData();
    EXPECT_EQ(rules.Recorder().Lines(), (Lines{"PushInventoryData", "PushPlayerData", "PushStateData"}));
    EXPECT_EQ(rules.Recorder().player.Gold(), 800);
    EXPECT_EQ(rules.Recorder().player.NpcAction().StartActiveTime(), engine::DateTime(2000, 1, 1, 8, 0, 0));
    EXPECT_TRUE(rules.Recorder().inventory.ClothItems().ContainsKey("Style_Cloth_01"));

    // Nothing changed since: the next push carries nothing.
    rules->GetPlayerData();
    // A push is still sent, but it is empty.
    EXPECT_TRUE(rules.Recorder().LastPushCarriedNothing());
}

TEST(LocalServerServiceLifecycleTest, ANewDayResetsTheDayThenTheGameSavesAndPushesEverything) {
    Advertisements advertisements;
    // Installed before the harness is built and, as locals are destroyed in reverse order, removed
    // only after the harness is gone. The hook object itself outlives both.
    const AdvertisementHook::Scoped installed(advertisements);
    RulesHarness rules;
    rules.Start(false);

    rules->BeginGame();

    // The daily reset answers first and the diary's refresh pushes the state, the companions'
    // states are pushed, then all three documents.
    EXPECT_EQ(rules.Recorder().Lines(), (Lines{kSignBroken, kWelfareRefresh, "PushStateData", "PushPlayerData",
                                               "PushPlayerData", "PushStateData", "PushInventoryData"}));
    // BeginGame stamps the login with the harness time, which is what makes a later start on this
    // date a same-day start.
    EXPECT_EQ(rules.PlayerDocument().LastLogin(), engine::DateTime(2024, 3, 5, 10, 0, 0));
    EXPECT_EQ(rules.Recorder().player.WelfareInfo().DailyRestTimes(), 99);
    EXPECT_EQ(advertisements.touches, 1);
    rules->GetPlayerData();
    EXPECT_TRUE(rules.Recorder().LastPushCarriedNothing());
}

TEST(LocalServerServiceLifecycleTest, ASecondStartOnTheSameDaySkipsTheResetButNotThePatience) {
    RulesHarness rules;
    rules.Start(false);
    // One second past midnight on the harness's date: the reset goes by the calendar day, not by
    // the hours passed.
    rules.PlayerDocument().SetLastLogin(engine::DateTime(2024, 3, 5, 0, 0, 1));
    // A reset would raise this to 99, so finding 4 afterwards shows that it was skipped.
    rules.PlayerDocument().WelfareInfo().SetDailyRestTimes(4);
    rules.StateDocument().SearchChatInfos().Add("Life", Spent());
    rules.StateDocument().SearchChatInfos().Add("Play", Spent());

    rules->BeginGame();

    EXPECT_TRUE(rules.Recorder().Matching("Reply").empty());
    EXPECT_EQ(rules.Recorder().player.WelfareInfo().DailyRestTimes(), 4);
    for (const auto& [subject, search] : rules.Recorder().state.SearchChatInfos()) {
        SCOPED_TRACE(subject);
        EXPECT_EQ(search->SearchCount(), 0);
        EXPECT_EQ(search->PetSearchCount(), 0);
        EXPECT_EQ(search->SearchTotalCount(), 9);
    }
    // Without this count the loop above would also pass on an empty collection.
    EXPECT_EQ(rules.Recorder().state.SearchChatInfos().Count(), 2u);
}

// A clock set back by more than an hour, at a start on another day, takes the currencies and the
// lead's bars; half an hour does not.
TEST(LocalServerServiceLifecycleTest, AClockSetBackOverAnHourWipesTheCurrenciesBeforeTheReset) {
    struct Case {
        const char* what;
        engine::DateTime lastLogin;
        engine::DateTime now;
        bool wiped;
    };
    // The first row goes from 01:00 back to 23:00, two hours; the second from 00:10 back to 23:40,
    // thirty minutes. Both cross midnight, so the daily reset runs in each and only the wipe
    // differs.
    const Case cases[] = {
        {"two hours back", engine::DateTime(2024, 3, 6, 1, 0, 0), engine::DateTime(2024, 3, 5, 23, 0, 0), true},
        {"half an hour back", engine::DateTime(2024, 3, 6, 0, 10, 0), engine::DateTime(2024, 3, 5, 23, 40, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RulesHarness rules(c.now);
        rules.Start(false);
        Player& player = rules.PlayerDocument();
        player.SetLastLogin(c.lastLogin);
        // Both bars start above zero, otherwise a wipe could not be told from no change.
        player.NpcAction().SetCurFavoraty(12);
        player.NpcAction().SetCurMemory(7);

        rules->BeginGame();

        EXPECT_EQ(rules.Recorder().Matching("Reply"), (Lines{kSignBroken, kWelfareRefresh}));
        const PlayerMessage& seen = rules.Recorder().player;
        // The 800 gold and 30 diamonds come from the fixture's save; the test does not set them.
        EXPECT_EQ(seen.Gold(), c.wiped ? 0 : 800);
        EXPECT_EQ(seen.Diamond(), c.wiped ? 0 : 30);
        EXPECT_EQ(seen.NpcAction().CurFavoraty(), c.wiped ? 0 : 12);
        EXPECT_EQ(seen.NpcAction().CurMemory(), c.wiped ? 0 : 7);
    }
}

TEST(LocalServerServiceLifecycleTest, TheEndOfTheGameWritesAllThreeDocumentsOnceMore) {
    RulesHarness rules;
    rules.Start();
    DatabaseService& save = rules.Save();
    // Saving runs on a worker, so the writes caused by Start must be finished before the versions
    // are read, or they would be counted as part of EndGame.
    save.Worker().WaitUntilIdle();
    const auto before = save.LoadFromJson<Metadata>(save.MetadataDocPath());
    ASSERT_NE(before, nullptr);

    rules->EndGame();
    save.Worker().WaitUntilIdle();

    const auto after = save.LoadFromJson<Metadata>(save.MetadataDocPath());
    ASSERT_NE(after, nullptr);
    // A difference of exactly one means that each document was written once, neither skipped nor
    // saved twice.
    EXPECT_EQ(after->playerDocVersion, before->playerDocVersion + 1);
    EXPECT_EQ(after->inventoryDocVersion, before->inventoryDocVersion + 1);
    EXPECT_EQ(after->stateDocVersion, before->stateDocVersion + 1);
    // The fourth version number must stay put, as EndGame writes only the three game documents.
    EXPECT_EQ(after->versionDocVersion, before->versionDocVersion);
}

TEST(LocalServerServiceLifecycleTest, TheAccountRequestsAnswerSuccessAndTheProfileOnesNothing) {
    RulesHarness rules;
    rules.Start();
    rules->CreateAccount("", "");
    rules->Login("someone", "secret");
    rules->Logout();
    rules->SetUsername("甲");
    rules->SetUserIcon("Icon_1");
    EXPECT_EQ(rules.Recorder().Lines(),
              (Lines{"ReplyCreateAccount(result=Success, uid=\"\")", "ReplyLogin(result=Success, sessionId=***)",
                     "ReplyLogout(result=Success)"}));
    // The two profile requests leave the document as it was, besides sending no reply.
    EXPECT_EQ(rules.PlayerDocument().Username(), "");
    EXPECT_EQ(rules.PlayerDocument().UserIcon(), "");
}

TEST(LocalServerServiceLifecycleTest, TheTutorialStateIsStoredPushedAndAnswered) {
    RulesHarness rules;
    rules.Start();
    // The value is given in hexadecimal and recorded in decimal: 4 * 16 + 1 = 65.
    rules->SetTriggerTutorialState(0x41);
    EXPECT_EQ(rules.Recorder().Lines(),
              (Lines{"PushPlayerData", "PushStateData", "ReplySetTriggerTutorialState(result=Success, triggerState=65)"}));
    EXPECT_EQ(rules.Recorder().player.TriggerTutorialState(), 0x41u);

    // The same value again: the push carries no change, the answer the stored value.
    rules.Recorder().Clear();
    rules->SetTriggerTutorialState(0x41);
    // Only the replies are compared here, because the pushes around them are not what this step is
    // about.
    EXPECT_EQ(rules.Recorder().Matching("Reply"), Lines{"ReplySetTriggerTutorialState(result=Success, triggerState=65)"});
    rules->GetPlayerData();
    EXPECT_TRUE(rules.Recorder().LastPushCarriedNothing());

    rules.Recorder().Clear();
    rules->GetTriggerTutorialState();
    // Reading the state answers without a push, as nothing has changed.
    EXPECT_EQ(rules.Recorder().Lines(), Lines{"ReplyGetTriggerTutorialState(triggerState=65)"});
}

TEST(LocalServerServiceLifecycleTest, TheRulesDrawFromTheRuntimesRandomSourceUnlessGivenOne) {
    // The runtime exists before the service, which is not handed it and still ends up with its
    // random source.
    engine::Runtime runtime(7);
    LocalServerService rules;
    EXPECT_EQ(&rules.Random(), &runtime.GetRandom());
    engine::Random seeded(1);
    // The service keeps the pointer rather than a copy, as the address check shows, so the
    // caller's source must live as long as it is drawn from.
    rules.SetRandom(&seeded);
    EXPECT_EQ(&rules.Random(), &seeded);
}

}  // namespace
