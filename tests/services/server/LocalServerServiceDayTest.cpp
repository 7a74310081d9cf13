/*
 * Plays a simulated day through the local rules service and checks what the client would see as
 * the hours pass: the lead's and pet's states, the timed replies, the midnight reset and the
 * activities unlocked by the story. A test builds a RulesHarness at a chosen time, starts it,
 * edits the documents it holds, then calls one rule directly or advances time. Results are read
 * from the recorder, which keeps the ordered replies and pushes as well as the client's copies of
 * the documents. Where a whole list is compared after such edits, the recorder is cleared just
 * before the step under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "data/common/Config.h"
#include "tests/support/RulesHarness.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using rulestest::Lines;
using rulestest::RulesHarness;
using namespace Vantor::Quillan;

constexpr const char* kNight = "ReplyDayOrNight(timeRange=Night)";
constexpr const char* kDay = "ReplyDayOrNight(timeRange=DayTime)";
constexpr const char* kLeadWakes = "ReplyChangeNPCState(npcType=Lead, npcState=\"NPCActiveState\")";
constexpr const char* kLeadSleeps = "ReplyChangeNPCState(npcType=Lead, npcState=\"NPCSleepingState\")";
constexpr const char* kSignBroken = "ReplyClaimDailyReward(result=SignBroken, reply=null)";
constexpr const char* kWelfareRefresh = "ReplyWelfare(result=NeedRefresh, index=0)";
// The welfare refresh is left out on purpose: it comes with the broken-sign reply at midnight, so
// counting both would make one timer look like two.
const Lines kTimerReplies = {kNight, kDay, kLeadWakes, kLeadSleeps, kSignBroken};

// The replies the timers raise, in order.
Lines TimerReplies(const testsupport::HubRecorder& recorder) {
    Lines found;
    for (const std::string& line : recorder.Lines()) {
        // Whole lines are compared and repeats are kept, so a timer that fires twice shows up
        // twice.
        if (std::find(kTimerReplies.begin(), kTimerReplies.end(), line) != kTimerReplies.end()) found.push_back(line);
    }
    return found;
}

std::shared_ptr<TravelMessage> Outing(GoOutType type, DateTime end) {
    auto outing = std::make_shared<TravelMessage>();
    outing->SetOutType(type);
    outing->SetEndTime(end);
    return outing;
}

std::shared_ptr<BookMessage> Book(EBookLearenState state, DateTime end) {
    auto book = std::make_shared<BookMessage>();
    book->SetLearnState(state);
    book->SetEndTime(end);
    return book;
}

// The lead wakes at 08:00 for 14 hours (the template and the fixture), both ends in the window;
// an outing or a book running inside it keeps the lead busy, and the pet is awake exactly while
// the lead sleeps or is out.
TEST(LocalServerServiceDayTest, TheCompanionsStatesFollowTheLeadsWindowAndItsActivities) {
    // The two activities default to null, so a row without one just ends early; a row with a book
    // has to pass nullptr for the outing first.
    struct Case {
        const char* what;
        DateTime now;
        NPCActionState lead;
        NPCActionState pet;
        std::shared_ptr<TravelMessage> travel = nullptr;
        std::shared_ptr<BookMessage> book = nullptr;
    };
    // Noon lies well inside the window, so the rows that use it differ only in their activity.
    const DateTime noon(2024, 3, 5, 12, 0, 0);
    // The window runs from 08:00 to 08:00 + 14 h = 22:00, so 22:00:00 is still awake and 22:00:01
    // is not. In the last row the outing ends at noon + 12 h = midnight and is still running at
    // 23:00, yet the lead sleeps: the window is judged ahead of the activity.
    const Case cases[] = {
        {"a second before waking", DateTime(2024, 3, 5, 7, 59, 59), NPCActionState::Sleeping, NPCActionState::Activing},
        {"waking", DateTime(2024, 3, 5, 8, 0, 0), NPCActionState::Activing, NPCActionState::Sleeping},
        {"the window's last second", DateTime(2024, 3, 5, 22, 0, 0), NPCActionState::Activing, NPCActionState::Sleeping},
        {"a second after it", DateTime(2024, 3, 5, 22, 0, 1), NPCActionState::Sleeping, NPCActionState::Activing},
        {"at work", noon, NPCActionState::BeOut, NPCActionState::Activing, Outing(GoOutType::Work, noon + TimeSpan::FromHours(1))},
        {"travelling", noon, NPCActionState::BeOut, NPCActionState::Activing,
         Outing(GoOutType::Travel, noon + TimeSpan::FromHours(1))},
        {"an outing of no kind keeps the state", noon, NPCActionState::Chatting, NPCActionState::Sleeping,
         Outing(GoOutType::None, noon + TimeSpan::FromHours(1))},
        {"an outing that ended", noon, NPCActionState::Activing, NPCActionState::Sleeping,
         Outing(GoOutType::Work, noon - TimeSpan::FromHours(1))},
        {"reading", noon, NPCActionState::Learning, NPCActionState::Sleeping, nullptr,
         Book(EBookLearenState::Uncomplete, noon + TimeSpan::FromHours(1))},
        {"a book whose time is up", noon, NPCActionState::Activing, NPCActionState::Sleeping, nullptr,
         Book(EBookLearenState::Uncomplete, noon - TimeSpan::FromSeconds(1))},
        {"a finished book", noon, NPCActionState::Activing, NPCActionState::Sleeping, nullptr,
         Book(EBookLearenState::Complete, noon + TimeSpan::FromHours(1))},
        {"asleep with an outing running", DateTime(2024, 3, 5, 23, 0, 0), NPCActionState::Sleeping,
         NPCActionState::Activing, Outing(GoOutType::Work, noon + TimeSpan::FromHours(12))},
    };
    RulesHarness rules;
    rules.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules.Clock().SetNow(c.now);
        // Chatting is the expected result only for the outing of no kind. In every other row the
        // check must overwrite it, so a state left over from the row before cannot pass.
        rules.PlayerDocument().NpcAction().SetActionState(NPCActionState::Chatting);
        // The harness is shared by all rows, so an activity left from an earlier row would decide
        // the next one.
        rules.StateDocument().Travels().Clear();
        rules.StateDocument().Books().Clear();
        if (c.travel) rules.StateDocument().Travels().Add("Out", c.travel);
        if (c.book) rules.StateDocument().Books().Add("Book", c.book);
        rules.Recorder().Clear();

        rules->CheckNPCActionState();

        EXPECT_EQ(rules.Recorder().Lines(), Lines{"PushPlayerData"});
        EXPECT_EQ(rules.Recorder().player.NpcAction().ActionState(), c.lead);
        EXPECT_EQ(rules.Recorder().player.PetAction().ActionState(), c.pet);
    }
}

// A window that would run past midnight is not carried into the small hours.
TEST(LocalServerServiceDayTest, AnEveningWindowDoesNotReachIntoTheNextMorning) {
    // Starting at 20:00 for 8 hours would reach 04:00, so 02:00 would count as awake if the window
    // were carried over midnight.
    RulesHarness rules(DateTime(2024, 3, 6, 2, 0, 0));
    // The rows are in place before Start, so the service begins with these hours. The pet's own
    // row covers 04:00 to 20:00 and so leaves out 02:00, yet the pet is expected awake: it follows
    // the lead, not its own hours.
    rules.WriteAsset("Data/Common/NPCData.json", R"({"NPCs": [
        {"Id": 1, "Type": "Lead", "Name": "沧漪", "AppearTime": "2000-01-01T20:00:00", "KeepHours": 8.0},
        {"Id": 2, "Type": "Pet", "Name": "阿绒", "AppearTime": "2000-01-01T04:00:00", "KeepHours": 16.0}]})");
    rules.Start(false);
    // The player document holds a start time of its own, 08:00 in the fixture, so it has to be
    // moved along with the template. Only the time of day matters; the date is years before the
    // harness clock.
    rules.PlayerDocument().NpcAction().SetStartActiveTime(DateTime(2000, 1, 1, 20, 0, 0));
    rules->CheckNPCActionState();
    EXPECT_EQ(rules.Recorder().player.NpcAction().ActionState(), NPCActionState::Sleeping);
    EXPECT_EQ(rules.Recorder().player.PetAction().ActionState(), NPCActionState::Activing);
}

// The day and night timers keep a moment equal to now (they fire at once); the companion timers
// take tomorrow's.
TEST(LocalServerServiceDayTest, EachTimerFollowsItsRuleForAMomentAtOrJustPastNow) {
    // The flag tells whether the reply comes within the first second after the start or has to
    // wait for the next day.
    struct Case {
        const char* what;
        DateTime start;
        const char* reply;
        bool firesAtOnce;
    };
    // The rows sit on a moment or half a second to either side of it. At exactly 07:00 the day
    // reply comes at once, while at exactly 08:00 the waking reply waits until tomorrow.
    const Case cases[] = {
        {"half a second before day", DateTime(2024, 3, 5, 6, 59, 59, 500), kDay, true},
        {"day exactly", DateTime(2024, 3, 5, 7, 0, 0), kDay, true},
        {"half a second after day", DateTime(2024, 3, 5, 7, 0, 0, 500), kDay, false},
        {"night exactly", DateTime(2024, 3, 5, 19, 0, 0), kNight, true},
        {"waking exactly", DateTime(2024, 3, 5, 8, 0, 0), kLeadWakes, false},
        {"half a second before waking", DateTime(2024, 3, 5, 7, 59, 59, 500), kLeadWakes, true},
        {"sleeping exactly", DateTime(2024, 3, 5, 22, 0, 0), kLeadSleeps, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs its own harness, because the timers choose their first moment from the
        // time at which the game starts.
        RulesHarness rules(c.start);
        rules.Start();
        // One second is enough to pass a moment half a second ahead: 06:59:59.5 becomes
        // 07:00:00.5.
        rules.Advance(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(1));
        EXPECT_EQ(rules.Recorder().Matching(c.reply).size(), c.firesAtOnce ? 1u : 0u);
        // Otherwise it comes a day later.
        rules.Advance(TimeSpan::FromHours(24));
        // The count runs on from the first check, as the recorder is not cleared: a timer that
        // fired at once now has two replies, one that waited has its first.
        EXPECT_EQ(rules.Recorder().Matching(c.reply).size(), c.firesAtOnce ? 2u : 1u);
    }
}

TEST(LocalServerServiceDayTest, AtMidnightTheDayIsResetAnsweredThenAllDocumentsPushed) {
    RulesHarness rules(DateTime(2024, 3, 5, 23, 59, 0));
    rules.Start();
    // The view count of 3 and the 5 rest times below differ from what the reset writes, so both
    // changes can be seen.
    auto slot = std::make_shared<AdvertisementItemState>();
    slot->SetViewCount(3);
    rules.StateDocument().AdItemStates().Add("Ad_1", slot);
    rules.PlayerDocument().WelfareInfo().SetDailyRestTimes(5);
    rules.Recorder().Clear();

    // Two minutes carry 23:59 to 00:01, past midnight and far from the other timers' moments.
    rules.Advance(TimeSpan::FromMinutes(2));

    // The diary's refresh pushes the state at the end of the reset.
    EXPECT_EQ(rules.Recorder().Lines(), (Lines{kSignBroken, kWelfareRefresh, "PushStateData", "PushInventoryData",
                                               "PushPlayerData", "PushStateData"}));
    EXPECT_EQ(rules.Recorder().player.WelfareInfo().DailyRestTimes(), Config::WelfareDialyTimes);
    // The slot must survive the reset with its count at zero, since the result of Find is
    // dereferenced without a check.
    EXPECT_EQ((*rules.Recorder().state.AdItemStates().Find("Ad_1"))->ViewCount(), 0);
}

TEST(LocalServerServiceDayTest, OverADayEachTimerFiresOnceInTurnAndArmsItselfAgain) {
    RulesHarness rules;  // 10:00
    rules.Start();
    // Raised here so that the waking timer has something to clear.
    rules.PlayerDocument().NpcAction().SetIsGreetChat(true);

    rules.Advance(TimeSpan::FromHours(24));
    // From 10:00 the moments come at 19:00, 22:00, midnight, 07:00 and 08:00, which gives this
    // order.
    const Lines day = {kNight, kLeadSleeps, kSignBroken, kDay, kLeadWakes};
    EXPECT_EQ(TimerReplies(rules.Recorder()), day);
    // Waking starts the lead's day afresh.
    EXPECT_FALSE(rules.Recorder().player.NpcAction().IsGreetChat());

    // The second day must match the first exactly, which shows that each timer armed itself once:
    // none was lost and none doubled.
    rules.Recorder().Clear();
    rules.Advance(TimeSpan::FromHours(24));
    EXPECT_EQ(TimerReplies(rules.Recorder()), day);
}

// Real time runs ahead of the clock (as headless frames do): a timer fires before the clock
// shows its moment, and arms itself for the next day, not for that moment again.
TEST(LocalServerServiceDayTest, ATimerThatFiresBeforeTheClockShowsItsMomentFiresOnce) {
    RulesHarness rules(DateTime(2024, 3, 5, 18, 0, 0));
    rules.Start();
    // The 180 steps of 60 seconds make three hours, from 18:00 to 21:00. That passes night at
    // 19:00 but stops short of the lead's sleep at 22:00. A timer armed again for the same 19:00
    // would raise the night count above one.
    for (int minute = 0; minute < 180; ++minute) rules.Runtime().RunFrame(60);
    EXPECT_EQ(rules.Recorder().Matching(kNight).size(), 1u);
    EXPECT_EQ(rules.Recorder().Matching(kLeadSleeps).size(), 0u);
}

TEST(LocalServerServiceDayTest, NoTimerFiresAfterShutdown) {
    RulesHarness rules;
    rules.Start();
    rules->EndGame();
    rules->Shutdown();
    // Two full days would bring every timer round twice if one were still armed.
    rules.Advance(TimeSpan::FromHours(48), TimeSpan::FromMinutes(10));
    // Nothing is cleared after the two closing calls, so they must not send anything either.
    EXPECT_TRUE(rules.Recorder().Lines().empty());
}

TEST(LocalServerServiceDayTest, TheActivitiesUnlockAsTheStoryReachesTheirSections) {
    struct Case {
        const char* lastUnlocked;
        bool learn;
        bool travel;
    };
    // The flags add up as the story goes on: the third section opens learning, and the fourth
    // opens travel while learning stays open.
    const Case cases[] = {
        {"", false, false},
        {"第一章_初见成谜", false, false},
        {"第一章_曾是水蛇", true, false},
        {"第一章_少时苦难", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastUnlocked);
        // A flag that has been set stays set, so a shared harness would carry one row's unlocks
        // into the next.
        RulesHarness rules;
        rules.Start();
        rules.PlayerDocument().SetLastUnlockSection(std::string(c.lastUnlocked));
        rules->CheckUnlockInfo();
        const UnlockGameModelMessage& unlocked = rules.PlayerDocument().UnlockGameModel();
        EXPECT_EQ(unlocked.UnlockedLearn(), c.learn);
        EXPECT_EQ(unlocked.UnlockedTravel(), c.travel);
        EXPECT_FALSE(unlocked.UnlockedWork());
        EXPECT_FALSE(unlocked.UnlockedPlay());
        // The check changes the document only; sending the flags to the client is left to a later
        // push.
        EXPECT_TRUE(rules.Recorder().Lines().empty());
    }
}

// The fixture has no rows for the work and play sections: those flags are skipped, by name.
TEST(LocalServerServiceDayTest, AnUnlockTitleWithoutARowIsSkippedWithAWarning) {
    RulesHarness rules;
    rules.Start();
    // Set by hand although the section below has not reached travel, to see whether the check
    // would lower it.
    rules.PlayerDocument().UnlockGameModel().SetUnlockedTravel(true);
    rules.PlayerDocument().SetLastUnlockSection(std::string("第一章_曾是水蛇"));
    // The warnings have to get past the log level, so it is opened just for this check and set to
    // Error again afterwards.
    Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Warn);
    // Created after Start, so the counts below cover this check alone.
    const testsupport::CapturingLogSink log;
    rules->CheckUnlockInfo();
    Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Error);

    EXPECT_EQ(log.Count(std::string("Invalid section title ") + Config::UnlockWork), 1u);
    EXPECT_EQ(log.Count(std::string("Invalid section title ") + Config::UnlockPlay), 1u);
    EXPECT_TRUE(rules.PlayerDocument().UnlockGameModel().UnlockedLearn());
    // A flag once set is never taken back.
    EXPECT_TRUE(rules.PlayerDocument().UnlockGameModel().UnlockedTravel());

    rules.PlayerDocument().SetLastUnlockSection(std::string("无此章节"));
    // Lowered by hand so that an unlock would show: a last section without a row of its own must
    // open nothing.
    rules.PlayerDocument().UnlockGameModel().SetUnlockedLearn(false);
    rules->CheckUnlockInfo();
    EXPECT_FALSE(rules.PlayerDocument().UnlockGameModel().UnlockedLearn());
}

}  // namespace
