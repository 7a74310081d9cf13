/*
 * Follows the lead's activities through the rules: starting a study or an outing, claiming its
 * reward, speeding it up and receiving gifts. Each test builds a RulesHarness, changes asset
 * tables if it needs to, and calls StartActivities before driving the rules. Results are read from
 * three places: the recorder's list of pushes and replies, the documents themselves, and listeners
 * for the hub's events. The harness clock stands still unless a test moves it, so times are
 * compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/time/TimeUtility.h"
#include "services/server/AnalyticsHook.h"
#include "services/server/GoOut.h"
#include "services/server/LearnBook.h"
#include "services/server/TutorialDirectorHook.h"
#include "tests/support/RulesHarness.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScopedLogLevel.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using rulestest::Lines;
using rulestest::RulesHarness;
using namespace Vantor::Quillan;

constexpr const char* kSection = "第一章_初见成谜";
const DateTime kTen(2024, 3, 5, 10, 0, 0);

// Keeps the activity events sent, as "LearnBook Book_Jing_01".
class Analytics final : public AnalyticsHook {
public:
    // The cast gives null for an event of another type, so such events leave no entry.
    void SendEvent(const engine::Object& event) override {
        if (const auto* learn = engine::ObjectCast<LearnBook>(&event)) events.push_back("LearnBook " + learn->name);
        if (const auto* out = engine::ObjectCast<GoOut>(&event)) events.push_back("GoOut " + out->name);
    }
    std::vector<std::string> events;
};

// A tutorial director; the rules only ask whether there is one.
class Director final : public TutorialDirectorHook {};

// A start and a calling-off both answer with these three lines in this order: the two documents go
// out before the reply, so a client already has the new data when it arrives.
Lines Updated(const char* state) {
    return {"PushPlayerData", "PushStateData", std::string("ReplyUpdateAcitiveState(activeState=") + state + ")"};
}

// A started harness in the first chapter, with the short-of-time and outing-story chats, the
// speed-up slots (as the advertisement rules make them) and the given tables changed.
void StartActivities(RulesHarness& rules) {
    // The tests that edit a table do so before calling this function, and the chats too are added
    // ahead of Start.
    rules.AddChats({"NoTimeLearn_1", "NoTimeLearn_2", "NoTimeGoOut_Travel", "NoTimeGoOut_Work", "GoOutStory_Travel_1",
                    "GoOutStory_Travel_2", "GoOutStory_Work_1"});
    rules.Start();
    rules.PlayerDocument().SetCurrentSection(std::string(kSection));
    for (const char* slot : {"FastGoBack", "FastLearn", "FavoriteCD"}) {
        // A slot that is already there keeps its state and its counts.
        if (rules.StateDocument().AdItemStates().ContainsKey(slot)) continue;
        auto state = std::make_shared<AdvertisementItemState>();
        state->SetItemID(std::string(slot));
        rules.StateDocument().AdItemStates().Add(slot, state);
    }
}

// Refers to the live document, so calling it again after a speed-up shows the new counts.
const AdvertisementItemState& Slot(RulesHarness& rules, const char* key) {
    return *rules.StateDocument().AdItemStates().Get(key);
}

// The rewards of the last ReplyActiveReward.
class RewardListener {
public:
    // The callback captures this object, so it must stay where it was built. The rewards are
    // declared before the subscription, so the subscription ends first and no late reply can reach
    // a destroyed list.
    explicit RewardListener(ClientService& hub)
        : subscription_(hub.ReplyActiveRewardEvent().SubscribeScoped(
              [this](ActiveState, const std::string&, const std::shared_ptr<RewardReplyMessage>& reply) {
                  // Each reply replaces the last, so a reply without rewards leaves the list
                  // empty.
                  rewards.clear();
                  for (const auto& reward : reply->Rewards) {
                      rewards.push_back(reward->ItemID().value_or("") + " " + std::to_string(reward->Amount()));
                  }
              })) {}
    std::vector<std::string> rewards;

private:
    engine::ScopedSubscription subscription_;
};

// Proficiency steps 10 and 20 towards a total of 45: three studies reach 10, 30 and 45; each
// charges the book's gold and the reward comes with each claim.
TEST(LocalServerServiceActivityTest, StudiesAddTheirProficiencyUpToTheTotal) {
    RulesHarness rules;
    // A total of 45 is below what two steps and a further study would reach, so the third study
    // meets the limit. The first two give 10 and 10 + 20 = 30.
    rules.EditAsset("Data/Common/BookData.json",
                    [](nlohmann::ordered_json& table) { table["Books"][0]["TotalProficiency"] = 45.0; });
    StartActivities(rules);
    Analytics analytics;
    const AnalyticsHook::Scoped installed(analytics);
    RewardListener listener(rules.Hub());
    const float expected[] = {10, 30, 45};
    for (int study = 0; study < 3; ++study) {
        SCOPED_TRACE(study);
        // Forgets the earlier rounds, so the lines compared next come from this call alone.
        rules.Recorder().Clear();
        rules->UpdateActiveState(ActiveState::Learning, "Book_Jing_01");
        EXPECT_EQ(rules.Recorder().Lines(), Updated("Learning"));
        // Taken before the claim and read again after it: the recorded state shares this record
        // with the rules, so the reference shows the later changes.
        const BookMessage& book = *rules.Recorder().state.Books().Get("Book_Jing_01");
        EXPECT_EQ(book.LearnState(), EBookLearenState::Uncomplete);
        EXPECT_EQ(book.StartTime(), Vantor::TimeUtility::Now());
        EXPECT_EQ(book.EndTime(), Vantor::TimeUtility::Now() + TimeSpan::FromHours(1));
        EXPECT_EQ(rules.Recorder().player.IsBusying(), ActiveState::Learning);
        // The player begins with 800 gold and pays 50 at each start, which leaves 750, 700 and
        // 650.
        EXPECT_EQ(rules.Recorder().player.Gold(), 800 - 50 * (study + 1));

        // This book takes an hour, so the claim comes exactly at its end time.
        rules.Advance(TimeSpan::FromHours(1));
        rules.Recorder().Clear();
        rules->ClaimActiveReward(ActiveState::Learning, "Book_Jing_01");
        EXPECT_EQ(rules.Recorder().Matching("ReplyActiveReward").size(), 1u);
        EXPECT_EQ(listener.rewards, (std::vector<std::string>{"Memory 8", "Favor 5"}));
        EXPECT_EQ(book.LearnState(), EBookLearenState::Complete);
        EXPECT_EQ(book.LearnTimes(), study + 1);
        EXPECT_EQ(book.Proficiency(), expected[study]);
        EXPECT_EQ(rules.Recorder().player.IsBusying(), ActiveState::None);
    }
    // Three claims of 8 each.
    EXPECT_EQ(rules.Recorder().player.Memory(), 24);
    // Compared as a whole list, so a second event for the same study would fail here.
    EXPECT_EQ(analytics.events, (std::vector<std::string>(3, "LearnBook Book_Jing_01")));
}

// Steps left out add nothing; a material that is no currency is not charged, the others are.
TEST(LocalServerServiceActivityTest, ABookWithoutStepsOrWithAStrangeMaterial) {
    // Sets the log level to warnings, as the message about the strange material is counted below.
    const testsupport::ScopedLogLevel warnings(Vantor::LogLevel::Warn);
    const testsupport::CapturingLogSink log;
    RulesHarness rules;
    // The unknown currency stands between two known ones. If the charging stopped there, the
    // diamonds would stay untouched.
    rules.EditAsset("Data/Common/BookData.json", [](nlohmann::ordered_json& table) {
        table["Books"][0]["Proficiencys"]["valueList"] = nlohmann::ordered_json::array();
        table["Books"][0]["Materials"] = {{{"ItemType", "Currency"}, {"ItemID", "Gold"}, {"Number", 50}},
                                          {{"ItemType", "Currency"}, {"ItemID", "Pearl"}, {"Number", 5}},
                                          {{"ItemType", "Currency"}, {"ItemID", "Diamond"}, {"Number", 2}}};
    });
    StartActivities(rules);
    rules->UpdateActiveState(ActiveState::Learning, "Book_Jing_01");
    EXPECT_EQ(rules.Recorder().player.Gold(), 750);
    // The player begins with 30 diamonds and pays 2.
    EXPECT_EQ(rules.Recorder().player.Diamond(), 28);
    EXPECT_EQ(log.Count("Material Pearl of book Book_Jing_01 is no currency"), 1u);
    // Claimed without moving the clock: the rules grant the reward even before the study's end
    // time.
    rules->ClaimActiveReward(ActiveState::Learning, "Book_Jing_01");
    const BookMessage& book = *rules.StateDocument().Books().Get("Book_Jing_01");
    // The study is counted although the empty list of steps adds no proficiency.
    EXPECT_EQ(book.LearnTimes(), 1);
    EXPECT_EQ(book.Proficiency(), 0.0f);
}

// Learning a book again starts its clock and charges it again, keeping what was learnt.
TEST(LocalServerServiceActivityTest, LearningABookAgainKeepsWhatWasLearnt) {
    RulesHarness rules;
    StartActivities(rules);
    rules->UpdateActiveState(ActiveState::Learning, "Book_Jing_01");
    rules->ClaimActiveReward(ActiveState::Learning, "Book_Jing_01");
    BookMessage& book = *rules.StateDocument().Books().Get("Book_Jing_01");
    // Any number but 0 will do here; it makes the reset on the next start visible.
    book.SetChatIndex(4);
    // Moves past the first study, so the new start time can't be mistaken for the old one.
    rules.Advance(TimeSpan::FromHours(2));
    rules->UpdateActiveState(ActiveState::Learning, "Book_Jing_01");
    EXPECT_EQ(book.StartTime(), Vantor::TimeUtility::Now());
    EXPECT_EQ(book.LearnState(), EBookLearenState::Uncomplete);
    EXPECT_EQ(book.ChatIndex(), 0);
    // Only a claim raises this count, and there has been one claim for two starts.
    EXPECT_EQ(book.LearnTimes(), 1);
    EXPECT_EQ(book.Proficiency(), 10.0f);
    // Two starts at 50 each from 800; the claim returns no gold.
    EXPECT_EQ(rules.PlayerDocument().Gold(), 700);
}

// Each outing runs its hours, brings its rewards, and leaves its story for the next chat.
TEST(LocalServerServiceActivityTest, EachOutingRunsItsHoursAndBringsItsStory) {
    struct Case {
        const char* name;
        GoOutType type;
        double hours;
        std::vector<std::string> rewards;
        const char* story;
    };
    const Case cases[] = {
        {"Travel", GoOutType::Travel, 2, {"Memory 15", "Favor 5"}, "GoOutStory_Travel_1"},
        {"Work", GoOutType::Work, 4, {"Gold 120", "Memory 10"}, "GoOutStory_Work_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each outing gets a harness of its own, since the story left by one would affect the chat
        // of the next.
        RulesHarness rules;
        StartActivities(rules);
        Analytics analytics;
        const AnalyticsHook::Scoped installed(analytics);
        RewardListener listener(rules.Hub());
        // A moment of odd ticks: the end is exact all the same.
        const DateTime start = kTen + TimeSpan::FromTicks(1);
        // One tick past the full hour: an end time rounded to seconds would lose that tick and
        // fail the comparison below.
        rules.Clock().SetNow(start);
        rules->UpdateActiveState(ActiveState::GoOutting, c.name);
        EXPECT_EQ(rules.Recorder().Lines(), Updated("GoOutting"));
        const TravelMessage& outing = *rules.Recorder().state.Travels().Get(c.name);
        EXPECT_EQ(outing.Name(), c.name);
        EXPECT_EQ(outing.OutType(), c.type);
        EXPECT_EQ(outing.StartTime(), start);
        EXPECT_EQ(outing.EndTime(), start + TimeSpan::FromHours(c.hours));
        EXPECT_EQ(rules.Recorder().player.IsBusying(), ActiveState::GoOutting);
        EXPECT_EQ(rules.Recorder().player.Gold(), 800);  // outings cost nothing
        EXPECT_EQ(analytics.events, std::vector<std::string>{std::string("GoOut ") + c.name});

        // The claim removes the outing's record, so the reference taken above must not be used
        // after this line.
        rules->ClaimActiveReward(ActiveState::GoOutting, c.name);
        EXPECT_EQ(listener.rewards, c.rewards);
        EXPECT_EQ(rules.Recorder().state.Travels().Count(), 0u);
        EXPECT_EQ(rules.Recorder().player.IsBusying(), ActiveState::None);
        // With the record gone, the player document keeps the type of the outing, which is what
        // still links the next chat to it.
        EXPECT_EQ(rules.Recorder().player.NpcAction().TypeStory(), c.type);

        rules->LoadBgInfoChat();
        // Travel has two stories among the added chats, and the first of them is expected.
        EXPECT_EQ(rules.SectionOf(rules.Recorder().player.CurrentNode()), c.story);
    }
}

// The same outing asked again while it runs is called off.
TEST(LocalServerServiceActivityTest, TheSecondTravelCallsTheOutingOff) {
    RulesHarness rules;
    StartActivities(rules);
    // The same call starts an outing and ends it: what it does depends on whether a record of that
    // name is there.
    rules->UpdateActiveState(ActiveState::GoOutting, "Travel");
    rules.Recorder().Clear();
    rules->UpdateActiveState(ActiveState::GoOutting, "Travel");
    // The reply is the same as for a start, so only the empty list of outings and the idle state
    // tell that it was called off.
    EXPECT_EQ(rules.Recorder().Lines(), Updated("GoOutting"));
    EXPECT_EQ(rules.Recorder().state.Travels().Count(), 0u);
    EXPECT_EQ(rules.Recorder().player.IsBusying(), ActiveState::None);
}

// An outing whose row grants nothing keeps its record, and a name of no outing grants nothing;
// both end the busy state and answer with no rewards.
TEST(LocalServerServiceActivityTest, AClaimWithNothingToGrantKeepsTheOuting) {
    RulesHarness rules;
    // The row at index 1 is Work; without rewards its claim has nothing to grant.
    rules.EditAsset("Data/Common/TravelData.json",
                    [](nlohmann::ordered_json& table) { table["GoOutInfos"][1]["RewardList"] = nlohmann::ordered_json::array(); });
    StartActivities(rules);
    RewardListener listener(rules.Hub());
    rules->UpdateActiveState(ActiveState::GoOutting, "Work");
    for (const char* name : {"Work", "Holiday"}) {
        // The claim in the first round ends the busy state, so it is set again by hand to give the
        // second round something to end.
        rules.PlayerDocument().SetIsBusying(ActiveState::GoOutting);
        // A marker that only a reply can remove. An empty list afterwards proves that an answer
        // came and held no rewards; without a reply the marker would still be there.
        listener.rewards = {"none yet"};
        rules->ClaimActiveReward(ActiveState::GoOutting, name);
        EXPECT_TRUE(listener.rewards.empty()) << name;
        // The one record is that of Work in both rounds, as "Holiday" never had any.
        EXPECT_EQ(rules.Recorder().state.Travels().Count(), 1u) << name;
        EXPECT_EQ(rules.Recorder().player.IsBusying(), ActiveState::None) << name;
    }
    rules.Recorder().Clear();
    // A book without a record differs from an unknown outing: nothing is pushed and no reply is
    // sent.
    rules->ClaimActiveReward(ActiveState::Learning, "Book_None");
    EXPECT_TRUE(rules.Recorder().Lines().empty());
}

// The lead's window ends at 22:00; a two-hour activity may start up to a second after 20:00,
// even before the lead wakes; the window is always today's.
TEST(LocalServerServiceActivityTest, AnActivityMustEndInsideTheLeadsWindow) {
    struct Case {
        DateTime now;
        ActiveState state;
        const char* name;
        bool starts;
    };
    // Travel and Book_Jing_02 take two hours: from 20:00:01 they end at 22:00:01 and still pass,
    // from 20:00:02 they don't. Book_Jing_01 takes one hour and fits exactly from 21:00. Work
    // takes four, so from 23:00 it would run past midnight; measured against today's window it is
    // refused. Names must match exactly, which rules out "travel", and playing or favour has no
    // end to check.
    const Case cases[] = {
        {DateTime(2024, 3, 5, 20, 0, 0), ActiveState::GoOutting, "Travel", true},
        {DateTime(2024, 3, 5, 20, 0, 1), ActiveState::GoOutting, "Travel", true},
        {DateTime(2024, 3, 5, 20, 0, 2), ActiveState::GoOutting, "Travel", false},
        {DateTime(2024, 3, 5, 20, 0, 1), ActiveState::Learning, "Book_Jing_02", true},
        {DateTime(2024, 3, 5, 20, 0, 2), ActiveState::Learning, "Book_Jing_02", false},
        {DateTime(2024, 3, 5, 21, 0, 0), ActiveState::Learning, "Book_Jing_01", true},
        {DateTime(2024, 3, 5, 6, 0, 0), ActiveState::GoOutting, "Work", true},
        {DateTime(2024, 3, 5, 23, 0, 0), ActiveState::GoOutting, "Work", false},
        {kTen, ActiveState::GoOutting, "travel", false},
        {kTen, ActiveState::GoOutting, "None", false},
        {kTen, ActiveState::Learning, "Book_None", false},
        {DateTime(2024, 3, 5, 23, 59, 0), ActiveState::Playing, "", true},
        {DateTime(2024, 3, 5, 23, 59, 0), ActiveState::Favorite, "", true},
    };
    RulesHarness rules;
    StartActivities(rules);
    for (const Case& c : cases) {
        // Sets the time outright, so the cases may jump back and forth within the day.
        rules.Clock().SetNow(c.now);
        EXPECT_EQ(rules->CheckActiveTime(c.state, c.name), c.starts) << c.name << " at " << c.now.ToString();
    }
}

// Short of time, the lead says so in a chat of its chapter, and nothing starts.
TEST(LocalServerServiceActivityTest, ShortOfTimeTheLeadSaysSo) {
    struct Case {
        ActiveState state;
        const char* name;
        std::vector<std::string> chats;
    };
    // A list holds every chat that may answer; the book has two and either is accepted.
    const Case cases[] = {
        {ActiveState::Learning, "Book_Jing_02", {"NoTimeLearn_1", "NoTimeLearn_2"}},
        {ActiveState::GoOutting, "Travel", {"NoTimeGoOut_Travel"}},
        {ActiveState::GoOutting, "Work", {"NoTimeGoOut_Work"}},
    };
    // At 21:00 a two-hour activity would end at 23:00 and Work at 01:00, all outside the window.
    RulesHarness rules(DateTime(2024, 3, 5, 21, 0, 0));
    StartActivities(rules);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules.Recorder().Clear();
        rules->UpdateActiveState(c.state, c.name);
        // The chat takes the place of the usual answer: there is no ReplyUpdateAcitiveState among
        // these lines.
        EXPECT_EQ(rules.Recorder().Lines(), (Lines{"PushPlayerData", "ReplyStartChat(npcType=Lead, autoSkip=False)",
                                                   "PushPlayerData", "ReplySaveCurrentNode(result=Success)"}));
        const std::string told = rules.SectionOf(rules.Recorder().player.CurrentNode());
        EXPECT_NE(std::find(c.chats.begin(), c.chats.end(), told), c.chats.end()) << told;
    }
    // Checked once after all the cases, as none of them may leave a record or a busy state behind.
    EXPECT_EQ(rules.StateDocument().Books().Count(), 0u);
    EXPECT_EQ(rules.StateDocument().Travels().Count(), 0u);
    EXPECT_EQ(rules.PlayerDocument().IsBusying(), ActiveState::None);

    // No chat for the story's place: an error and no answer.
    const testsupport::CapturingLogSink log;
    // Without a current section no chat can be found for the lead.
    rules.PlayerDocument().SetCurrentSection(std::string());
    rules.Recorder().Clear();
    rules->UpdateActiveState(ActiveState::GoOutting, "Work");
    EXPECT_TRUE(rules.Recorder().Lines().empty());
    EXPECT_EQ(log.Count("NotimeLearnChat No "), 1u);
}

// Four speed-ups of an eight-hour shift take 4, 2, 1 and 0.5 hours off, the fifth the whole 8;
// an outing started again starts the halving again. Trips halve three times, books twice.
TEST(LocalServerServiceActivityTest, SpeedUpsHalveUntilTheirCountThenTakeTheWhole) {
    struct Case {
        ActiveState state;
        const char* name;
        const char* slot;
        std::vector<double> hoursOff;
    };
    // The halves are taken from the full duration, not from what is left. A shift from 10:00 to
    // 18:00 moves its end to 14:00, 12:00, 11:00 and 10:30; the fifth speed-up takes all eight
    // hours and puts the end at 02:30, before the start. Later ones take the whole again.
    const Case cases[] = {
        {ActiveState::GoOutting, "Work", "FastGoBack", {4, 2, 1, 0.5, 8, 8}},
        {ActiveState::GoOutting, "Travel", "FastGoBack", {1, 0.5, 0.25, 2}},
        {ActiveState::Learning, "Book_Jing_02", "FastLearn", {1, 0.5, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesHarness rules;
        // Raises the shift of Work from four hours to eight.
        rules.EditAsset("Data/Common/TravelData.json",
                        [](nlohmann::ordered_json& table) { table["GoOutInfos"][1]["SpendTime"] = 8.0; });
        StartActivities(rules);
        Director director;
        const TutorialDirectorHook::Scoped present(director);
        // Together with the director above, this lets learning speed-ups count; otherwise the
        // views of FastLearn would stay at 0.
        rules.PlayerDocument().SetTriggerTutorialState(0x40);
        // The second round expects the same steps again, which holds only if a new start resets
        // the halving.
        for (int round = 0; round < 2; ++round) {
            rules->UpdateActiveState(c.state, c.name);
            // Looks the record up at every call, because calling an outing off and starting it
            // again gives a new record and a kept reference would go stale.
            const auto end = [&] {
                return c.state == ActiveState::Learning ? rules.Recorder().state.Books().Get(c.name)->EndTime()
                                                        : rules.Recorder().state.Travels().Get(c.name)->EndTime();
            };
            DateTime expected = end();
            for (const double hours : c.hoursOff) {
                rules.Recorder().Clear();
                rules->SpeedUpActiveByAD(c.state, c.name);
                EXPECT_EQ(rules.Recorder().Lines(), (Lines{"PushPlayerData", "PushStateData"}));
                // Subtracts from the previous expected end, so the speed-ups are checked as a
                // running sum.
                expected = expected - TimeSpan::FromHours(hours);
                EXPECT_EQ(end(), expected) << hours;
            }
            // An outing must be called off first, or the start of the next round would only end
            // it. A book is simply started again.
            if (c.state == ActiveState::GoOutting) rules->UpdateActiveState(c.state, c.name);  // called off
        }
        // The views add up over both rounds although the halving starts anew: Work has six
        // speed-ups per round and ends with 12.
        EXPECT_EQ(Slot(rules, c.slot).ViewCount(), static_cast<int32_t>(2 * c.hoursOff.size()));
    }
}

// A learning speed-up is counted only once the tutorial has passed its learning stage.
TEST(LocalServerServiceActivityTest, ALearningSpeedUpCountsOnlyAfterTheTutorial) {
    RulesHarness rules;
    StartActivities(rules);
    rules->UpdateActiveState(ActiveState::Learning, "Book_Jing_01");
    // The first of three tries, made without a director; the next has a director but an unchanged
    // tutorial state, and only the third has both.
    rules->SpeedUpActiveByAD(ActiveState::Learning, "Book_Jing_01");
    EXPECT_EQ(Slot(rules, "FastLearn").ViewCount(), 0);
    Director director;
    const TutorialDirectorHook::Scoped present(director);
    rules->SpeedUpActiveByAD(ActiveState::Learning, "Book_Jing_01");
    EXPECT_EQ(Slot(rules, "FastLearn").ViewCount(), 0);
    rules.PlayerDocument().SetTriggerTutorialState(0x40);
    rules->SpeedUpActiveByAD(ActiveState::Learning, "Book_Jing_01");
    EXPECT_EQ(Slot(rules, "FastLearn").ViewCount(), 1);
}

// A record with no duration to take off stays as it is; the view still counts and both
// documents go out.
TEST(LocalServerServiceActivityTest, ASpeedUpWithoutADurationChangesNothing) {
    RulesHarness rules;
    StartActivities(rules);
    // These records are added by hand under names that the tables don't have, so there is no
    // duration to halve.
    auto outing = std::make_shared<TravelMessage>();
    outing->SetEndTime(kTen);
    rules.StateDocument().Travels().Add("Holiday", outing);
    auto book = std::make_shared<BookMessage>();
    book->SetEndTime(kTen);
    rules.StateDocument().Books().Add("Book_None", book);
    rules->SpeedUpActiveByAD(ActiveState::GoOutting, "Holiday");
    EXPECT_EQ(rules.Recorder().Lines(), (Lines{"PushPlayerData", "PushStateData"}));
    // There isn't even a record under this name, and the view counts all the same.
    rules->SpeedUpActiveByAD(ActiveState::GoOutting, "NotOut");
    rules->SpeedUpActiveByAD(ActiveState::Learning, "Book_None");
    EXPECT_EQ(outing->EndTime(), kTen);
    EXPECT_EQ(book->EndTime(), kTen);
    // Holiday and NotOut make two; the speed-up of the book belongs to another slot.
    EXPECT_EQ(Slot(rules, "FastGoBack").ViewCount(), 2);
    // The halving has not moved on, so the next real outing still begins with its first half.
    EXPECT_EQ(Slot(rules, "FastGoBack").ViewComboCount(), 0);

    // A lowercase name is an outing all the same.
    auto trip = std::make_shared<TravelMessage>();
    trip->SetEndTime(kTen);
    rules.StateDocument().Travels().Add("travel", trip);
    rules->SpeedUpActiveByAD(ActiveState::GoOutting, "travel");
    // Half of the two hours of Travel. CheckActiveTime refuses the same lowercase name, so the two
    // calls read names differently.
    EXPECT_EQ(trip->EndTime(), kTen - TimeSpan::FromHours(1));
}

// The favour cool-down shortened by a quarter of an hour, even one never started.
TEST(LocalServerServiceActivityTest, AFavourSpeedUpShortensTheCoolDown) {
    RulesHarness rules;
    StartActivities(rules);
    rules->SpeedUpActiveByAD(ActiveState::Favorite, "");
    // A time that was never set keeps its default value and is not moved back by the quarter of an
    // hour.
    EXPECT_EQ(rules.Recorder().player.NpcAction().NextTimeCanChat(), DateTime());
    rules.PlayerDocument().NpcAction().SetNextTimeCanChat(kTen);
    rules->SpeedUpActiveByAD(ActiveState::Favorite, "");
    EXPECT_EQ(rules.Recorder().player.NpcAction().NextTimeCanChat(), kTen - TimeSpan::FromMinutes(15));
    // The first speed-up had nothing to shorten but is counted like the second.
    EXPECT_EQ(Slot(rules, "FavoriteCD").ViewCount(), 2);
}

// While the tutorial's learning stage runs, books need no time and cost nothing.
TEST(LocalServerServiceActivityTest, TheLearningTutorialNeedsNoTimeAndNoMaterials) {
    // At 21:30 a two-hour book would end at 23:30, so outside the tutorial it would be refused.
    RulesHarness rules(DateTime(2024, 3, 5, 21, 30, 0));
    StartActivities(rules);
    Director director;
    const TutorialDirectorHook::Scoped present(director);
    rules->UpdateActiveState(ActiveState::Learning, "Book_Jing_02");
    EXPECT_EQ(rules.Recorder().Lines(), Updated("Learning"));
    EXPECT_EQ(rules.Recorder().player.Gold(), 800);
    // A book the table lacks starts nothing and answers nothing.
    rules.Recorder().Clear();
    rules->UpdateActiveState(ActiveState::Learning, "Book_None");
    EXPECT_TRUE(rules.Recorder().Lines().empty());

    // From here the usual rules apply: the same call at the same time now brings the chat about
    // lacking time, and no gold is taken.
    rules.PlayerDocument().SetTriggerTutorialState(0x40);
    rules->UpdateActiveState(ActiveState::Learning, "Book_Jing_02");
    EXPECT_EQ(rules.Recorder().Matching("ReplyStartChat").size(), 1u);
    EXPECT_EQ(rules.PlayerDocument().Gold(), 800);
}

// A gift by chance, the first not held in the gift table's order; with every gift held nothing,
// and the running outing counts as gifted either way.
TEST(LocalServerServiceActivityTest, GiftsComeInTheTablesOrderAndMarkTheOuting) {
    RulesHarness rules;
    StartActivities(rules);
    // An outing must be running, as the gifts are to leave their mark on its record.
    rules->UpdateActiveState(ActiveState::GoOutting, "Travel");
    std::vector<std::string> answers;
    const auto listen = rules.Hub().ReplyGetNowGiftEvent().SubscribeScoped(
        [&](const std::string& gift) { answers.push_back(gift); });
    // Each call answers, with an empty name when chance gives nothing. Forty tries leave room for
    // such misses and still hand out all five gifts.
    for (int i = 0; i < 40; ++i) rules->GetGift();
    std::vector<std::string> given;
    for (const std::string& answer : answers) {
        if (!answer.empty()) given.push_back(answer);
    }
    // Chance decides when a gift comes, not which one, so the order can be compared exactly.
    EXPECT_EQ(given, (std::vector<std::string>{"Gift_Shell", "Gift_Lantern", "Gift_Pebble", "Gift_Feather", "Gift_Tea"}));
    // At least one call must have missed; otherwise the gifts would not depend on chance.
    EXPECT_LT(given.size(), answers.size());
    EXPECT_TRUE(rules.Recorder().state.Gifts().Get("Gift_Tea")->IsNew());
    EXPECT_TRUE(rules.Recorder().state.Travels().Get("Travel")->GetGift());

    // Calls the marked outing off. Work then starts with a fresh record, so the mark checked at
    // the end can't come from the first round.
    rules->UpdateActiveState(ActiveState::GoOutting, "Travel");
    rules->UpdateActiveState(ActiveState::GoOutting, "Work");
    answers.clear();
    rules.Recorder().Clear();
    for (int i = 0; i < 10; ++i) rules->GetGift();
    // With nothing left to give, each of the ten calls still answers, and always with an empty
    // name.
    EXPECT_EQ(answers, std::vector<std::string>(10, ""));
    // The state goes out before the first answer, although no gift was given, because the outing's
    // mark has changed.
    EXPECT_EQ(rules.Recorder().Lines().front(), "PushStateData");
    EXPECT_TRUE(rules.Recorder().state.Travels().Get("Work")->GetGift());
}

}  // namespace
