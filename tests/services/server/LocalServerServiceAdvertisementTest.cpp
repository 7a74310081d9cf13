#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Network.h"
#include "framework/time/TimeUtility.h"
#include "services/server/AdvertisementHook.h"
#include "tests/support/RulesHarness.h"
#include "tests/support/ReplyCapture.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using rulestest::Lines;
using rulestest::RulesHarness;
using namespace Vantor::Quillan;

const TimeSpan kCoolDown = TimeSpan::FromMinutes(10);
const Lines kWatched = {"PushPlayerData", "PushStateData", "PushInventoryData"};

// The showings asked for; each ends at once with `result`, or, while `hold` is set, when the test
// calls End.
class Advertisements final : public AdvertisementHook {
public:
    void Show(const std::string& adSceneId, AdsType adsType, ShowCallback callback) override {
        shown.push_back(adSceneId + "/" + engine::Format("{0}", engine::Value(adsType)));
        if (hold) {
            pending = std::move(callback);
        } else {
            callback(result);
        }
    }
    void End(AdsResult ending) {
        ShowCallback callback = std::move(pending);
        pending = nullptr;
        callback(ending);
    }

    AdsResult result = AdsResult::Finished;
    bool hold = false;
    ShowCallback pending;
    std::vector<std::string> shown;
};

// Counts the events the objectives are told.
class Counter final : public IObjective {
public:
    const void* Tag() const override { return this; }
    bool Completed() const override { return false; }
    void ReceiveEvent(KPIType type, int32_t value) override { events.emplace_back(type, value); }
    void OnComplete() override {}
    std::vector<std::pair<KPIType, int32_t>> events;
};

// The advertisement table with the kinds of row the slots tell apart: FastLearn with a 10-minute
// cool-down, three a day and 10 gold a watch; ResetPlayerInfo once a day with a diamond and a
// gift; TryOnCloth at any time with a diamond; FavoriteCD five a day and no rewards;
// RecallMemory of no kind of advertisement.
void EditRows(RulesHarness& rules) {
    rules.EditAsset("Data/Common/AdvertisementData.json", [](nlohmann::ordered_json& table) {
        for (nlohmann::ordered_json& row : table["AdvertisementItems"]) {
            const std::string id = row["ItemID"];
            if (id == "FastLearn") {
                row["EnableCountdown"] = true;
                row["CountDown"] = "00:10:00";
                row["DailyCount"] = 3;
                row["RewardItems"] = {{{"ItemType", "Gold"}, {"ItemID", "Gold"}, {"Amount", 10}}};
            } else if (id == "ResetPlayerInfo") {
                row["RewardItems"] = {{{"ItemType", "Diamond"}, {"ItemID", "Diamond"}, {"Amount", 1}},
                                      {{"ItemType", "Gift"}, {"ItemID", "Gift_Tea"}, {"Amount", 1}}};
            } else if (id == "TryOnCloth") {
                row["RewardItems"] = {{{"ItemType", "Diamond"}, {"ItemID", "Diamond"}, {"Amount", 1}}};
            } else if (id == "RecallMemory") {
                row["ItemAdsType"] = "None";
            }
        }
    });
}

AdvertisementItemState& Slot(RulesHarness& rules, const std::string& id) {
    return **rules.StateDocument().AdItemStates().Find(id);
}

const AdvertisementItemState* CopiedSlot(RulesHarness& rules, const std::string& id) {
    const std::shared_ptr<AdvertisementItemState>* slot = rules.Recorder().state.AdItemStates().Find(id);
    return slot ? slot->get() : nullptr;
}

using Answers = testsupport::ReplyCapture<ViewAdResult, ViewAdReplyMessage>;

// The rules over the table of EditRows, with the scripted manager installed.
struct Watching {
    explicit Watching(DateTime now = DateTime(2024, 3, 5, 10, 0, 0)) : rules(now) {
        EditRows(rules);
        rules.Start();
    }
    Advertisements advertisements;
    const AdvertisementHook::Scoped installed{advertisements};
    RulesHarness rules;
    Answers answers{rules.Hub().ReplyViewAdEvent()};
};

// Every move of a slot, from each state by each event that moves it.
TEST(LocalServerServiceAdvertisementTest, EachEventMovesASlotAsItsRowSays) {
    enum class Event { Watch, Start, AskCountDown, DailyReset };
    struct Case {
        const char* what;
        const char* row;
        AdsItemSate from;
        int32_t viewCount;
        TimeSpan startedAgo;
        Event event;
        AdsItemSate to;
        int32_t viewCountAfter;
        bool startsNow = false;
    };
    const TimeSpan justNow = TimeSpan::Zero;
    const TimeSpan ended = kCoolDown;
    const TimeSpan running = kCoolDown - TimeSpan::FromSeconds(1);
    using enum AdsItemSate;
    const Case cases[] = {
        {"a watch reaching the daily limit finishes the slot", "FastLearn", CountDownComplete, 2, ended, Event::Watch,
         Finish, 3},
        {"a watch below the limit starts the cool-down", "FastLearn", CountDownComplete, 0, ended, Event::Watch,
         CountDown, 1, true},
        {"a watch of a row without cool-down or limit", "TryOnCloth", CountDownComplete, 4, ended, Event::Watch,
         CountDownComplete, 5},
        {"a cool-down over by the start", "FastLearn", CountDown, 1, ended, Event::Start, CountDownComplete, 1},
        {"a cool-down running at the start", "FastLearn", CountDown, 1, running, Event::Start, CountDown, 1},
        {"a cool-down over when asked", "FastLearn", CountDown, 1, ended, Event::AskCountDown, CountDownComplete, 1},
        {"a cool-down running when asked", "FastLearn", CountDown, 1, running, Event::AskCountDown, CountDown, 1},
        {"the daily limit found when asked", "FastLearn", CountDown, 3, justNow, Event::AskCountDown, Finish, 3},
        {"the daily reset zeroes a running cool-down's count", "FastLearn", CountDown, 2, justNow, Event::DailyReset,
         CountDown, 0},
        {"the daily reset gives a day's finished slot back", "ResetPlayerInfo", Finish, 1, justNow, Event::DailyReset,
         CountDownComplete, 0},
        {"a finished slot of a row without a daily limit stays finished", "TryOnCloth", Finish, 3, justNow,
         Event::DailyReset, Finish, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Watching watching;
        RulesHarness& rules = watching.rules;
        const DateTime now = Vantor::TimeUtility::Now();
        AdvertisementItemState& slot = Slot(rules, c.row);
        slot.SetItemState(c.from);
        slot.SetViewCount(c.viewCount);
        slot.SetStartTime(now - c.startedAgo);

        switch (c.event) {
            case Event::Watch: rules->ViewAd(rules.GameData().GetAdvertisementItemData(c.row)->Category()); break;
            case Event::Start: rules->BeginInitAd(); break;
            case Event::AskCountDown: rules->GetViewAdCountDown(); break;
            case Event::DailyReset: rules->DailyReset(); break;
        }

        EXPECT_EQ(slot.ItemState(), c.to);
        EXPECT_EQ(slot.ViewCount(), c.viewCountAfter);
        EXPECT_EQ(slot.StartTime(), c.startsNow ? now : now - c.startedAgo);
    }
}

// The start gives every row a watchable slot, a row new to the table included; a slot whose row
// has left the table stays, as it was.
TEST(LocalServerServiceAdvertisementTest, TheStartGivesEveryRowASlot) {
    RulesHarness rules;
    EditRows(rules);
    rules.Start(false);
    auto gone = std::make_shared<AdvertisementItemState>();
    gone->SetItemID(std::string("LeftTheTable"));
    gone->SetItemState(AdsItemSate::CountDown);
    rules.StateDocument().AdItemStates().Add("LeftTheTable", gone);

    rules->BeginGame();

    const auto& rows = rules.GameData().advertisementItemDictionary();
    EXPECT_EQ(rules.Recorder().state.AdItemStates().Count(), rows.Count() + 1);
    for (const auto& [id, row] : rows) {
        SCOPED_TRACE(id);
        const AdvertisementItemState* slot = CopiedSlot(rules, id);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->ItemID(), id);
        EXPECT_EQ(slot->ItemState(), AdsItemSate::CountDownComplete);
        EXPECT_EQ(slot->ViewCount(), 0);
        EXPECT_EQ(slot->StartTime(), DateTime::MinValue);
    }
    EXPECT_EQ(CopiedSlot(rules, "LeftTheTable")->ItemState(), AdsItemSate::CountDown);
}

// A finished showing counts, grants the row's rewards, tells the objectives of a rewarded video,
// pushes the three documents, then answers with the rewards; one of a row without rewards answers
// an empty list. Nothing is answered before the showing ends.
TEST(LocalServerServiceAdvertisementTest, AFinishedShowingCountsAndGrantsTheRowsRewards) {
    Watching watching;
    RulesHarness& rules = watching.rules;
    Advertisements& advertisements = watching.advertisements;
    const Answers& answers = watching.answers;
    advertisements.hold = true;
    auto counter = std::make_shared<Counter>();
    rules->Objectives()->AddObjective(counter);
    const int64_t diamonds = rules.PlayerDocument().Diamond();

    rules->ViewAd(AdCategory::ResetPlayerInfo);
    EXPECT_EQ(advertisements.shown, (std::vector<std::string>{"Scene_ResetPlayerInfo/RewardedVideo"}));
    EXPECT_TRUE(rules.Recorder().Lines().empty());

    advertisements.End(AdsResult::Finished);
    ASSERT_EQ(rules.Recorder().Lines().size(), 4u);
    EXPECT_EQ(Lines(rules.Recorder().Lines().begin(), rules.Recorder().Lines().end() - 1), kWatched);
    ASSERT_EQ(answers.results, (std::vector<ViewAdResult>{ViewAdResult::Finished}));
    EXPECT_EQ(answers.payloads[0]->Category, AdCategory::ResetPlayerInfo);
    EXPECT_EQ(rulestest::Described(answers.payloads[0]->EntryList), (Lines{"Diamond Diamond 1", "Gift Gift_Tea 1"}));
    EXPECT_EQ(rules.Recorder().player.Diamond(), diamonds + 1);
    EXPECT_TRUE(rules.Recorder().state.Gifts().ContainsKey("Gift_Tea"));
    EXPECT_EQ(CopiedSlot(rules, "ResetPlayerInfo")->ViewCount(), 1);
    EXPECT_EQ(counter->events, (std::vector<std::pair<KPIType, int32_t>>{{KPIType::WatchVideoAdAmount, 1}}));

    advertisements.hold = false;
    rules->ViewAd(AdCategory::FavoriteCD);
    ASSERT_EQ(answers.results.size(), 2u);
    EXPECT_EQ(answers.results[1], ViewAdResult::Finished);
    EXPECT_TRUE(answers.payloads[1]->EntryList.empty());
    EXPECT_EQ(CopiedSlot(rules, "FavoriteCD")->ViewCount(), 1);
}

// A showing that does not finish changes nothing and answers its mapped result; a skipped one is
// a failed one.
TEST(LocalServerServiceAdvertisementTest, AShowingThatDoesNotFinishAnswersItsResultAndChangesNothing) {
    struct Case {
        AdsResult result;
        ViewAdResult answer;
    };
    const Case cases[] = {
        {AdsResult::Skipped, ViewAdResult::Failed},
        {AdsResult::Failed, ViewAdResult::Failed},
        {AdsResult::NotReady, ViewAdResult::NotReady},
        {AdsResult::NetworkNotReachable, ViewAdResult::NetworkNotReachable},
        {static_cast<AdsResult>(9), ViewAdResult::Failed},
    };
    Watching watching;
    RulesHarness& rules = watching.rules;
    const Answers& answers = watching.answers;
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("{0}", engine::Value(c.result)));
        watching.advertisements.result = c.result;
        rules.Recorder().Clear();

        rules->ViewAd(AdCategory::TryOnCloth);

        EXPECT_EQ(rules.Recorder().Matching("Push"), Lines{});
        ASSERT_FALSE(answers.results.empty());
        EXPECT_EQ(answers.results.back(), c.answer);
        EXPECT_TRUE(answers.payloads.back()->EntryList.empty());
        EXPECT_EQ(Slot(rules, "TryOnCloth").ViewCount(), 0);
    }
}

// A slot that may not be watched, or a row that cannot show, fails at once, and nothing is shown.
TEST(LocalServerServiceAdvertisementTest, ASlotThatMayNotBeWatchedFailsAtOnce) {
    struct Case {
        const char* what;
        AdCategory category;
        AdsItemSate state;
        int32_t viewCount;
    };
    const Case cases[] = {
        {"a category without a row", AdCategory::None, AdsItemSate::CountDownComplete, 0},
        {"a cool-down running", AdCategory::FastLearn, AdsItemSate::CountDown, 1},
        {"a finished slot", AdCategory::FastLearn, AdsItemSate::Finish, 3},
        {"the day's limit counted by another rule", AdCategory::FastLearn, AdsItemSate::CountDownComplete, 4},
        {"a row of no kind of advertisement", AdCategory::RecallMemory, AdsItemSate::CountDownComplete, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Watching watching;
        RulesHarness& rules = watching.rules;
        if (const AdvertisementItem* row = rules.GameData().GetAdvertisementItemData(c.category)) {
            Slot(rules, *row->ItemID()).SetItemState(c.state);
            Slot(rules, *row->ItemID()).SetViewCount(c.viewCount);
        }

        rules->ViewAd(c.category);

        EXPECT_TRUE(watching.advertisements.shown.empty());
        const Answers& answers = watching.answers;
        EXPECT_EQ(answers.results, (std::vector<ViewAdResult>{ViewAdResult::Failed}));
        EXPECT_EQ(answers.payloads[0]->Category, c.category);
        EXPECT_EQ(rules.Recorder().Matching("Push"), Lines{});
    }
}

// ViewAd makes the slot it does not find; it is pushed with the watch.
TEST(LocalServerServiceAdvertisementTest, AWatchMakesTheSlotItDoesNotFind) {
    Watching watching;
    RulesHarness& rules = watching.rules;
    rules.StateDocument().AdItemStates().Remove("TryOnCloth");

    rules->ViewAd(AdCategory::TryOnCloth);

    const AdvertisementItemState* slot = CopiedSlot(rules, "TryOnCloth");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->ViewCount(), 1);
    EXPECT_EQ(slot->ItemState(), AdsItemSate::CountDownComplete);
}

// A day's limit holds for the day only: the slot that reached it refuses until midnight, and the
// next day it may be watched again.
TEST(LocalServerServiceAdvertisementTest, ADailyLimitReachedIsLiftedAtMidnight) {
    Watching watching(DateTime(2024, 3, 5, 23, 50, 0));
    RulesHarness& rules = watching.rules;
    const Answers& answers = watching.answers;

    rules->ViewAd(AdCategory::ResetPlayerInfo);
    rules->ViewAd(AdCategory::ResetPlayerInfo);
    EXPECT_EQ(answers.results, (std::vector<ViewAdResult>{ViewAdResult::Finished, ViewAdResult::Failed}));
    EXPECT_EQ(CopiedSlot(rules, "ResetPlayerInfo")->ItemState(), AdsItemSate::Finish);

    rules.Advance(TimeSpan::FromMinutes(20));
    EXPECT_EQ(CopiedSlot(rules, "ResetPlayerInfo")->ItemState(), AdsItemSate::CountDownComplete);
    EXPECT_EQ(CopiedSlot(rules, "ResetPlayerInfo")->ViewCount(), 0);

    rules->ViewAd(AdCategory::ResetPlayerInfo);
    EXPECT_EQ(answers.results.back(), ViewAdResult::Finished);
    EXPECT_EQ(watching.advertisements.shown.size(), 2u);
    EXPECT_EQ(CopiedSlot(rules, "ResetPlayerInfo")->ItemState(), AdsItemSate::Finish);
}

// Asked with no cool-down to end, the slots are not pushed; the answer comes all the same.
TEST(LocalServerServiceAdvertisementTest, AskingWithNothingToChangeOnlyAnswers) {
    RulesHarness rules;
    EditRows(rules);
    rules.Start();

    rules->GetViewAdCountDown();

    EXPECT_EQ(rules.Recorder().Lines(), (Lines{"ReplyGetViewAdCountDown()"}));
}

// Without an advertisement manager no provider can show: NotReady, or NetworkNotReachable without
// a network, and nothing changes.
TEST(LocalServerServiceAdvertisementTest, WithoutAManagerAWatchIsNotReadyAndChangesNothing) {
    struct Case {
        engine::NetworkReachability network;
        ViewAdResult answer;
    };
    const Case cases[] = {
        {engine::NetworkReachability::ViaLocalNetwork, ViewAdResult::NotReady},
        {engine::NetworkReachability::NotReachable, ViewAdResult::NetworkNotReachable},
    };
    RulesHarness rules;
    EditRows(rules);
    rules.Start();
    Answers answers(rules.Hub().ReplyViewAdEvent());
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.network));
        engine::Network::SetReachability(c.network);
        rules.Recorder().Clear();

        rules->ViewAd(AdCategory::TryOnCloth);

        EXPECT_EQ(rules.Recorder().Matching("Push"), Lines{});
        EXPECT_EQ(answers.results.back(), c.answer);
        EXPECT_EQ(Slot(rules, "TryOnCloth").ViewCount(), 0);
    }
    engine::Network::SetReachability(std::nullopt);
    rules->GetStateData();
    EXPECT_TRUE(rules.Recorder().LastPushCarriedNothing());
}

// A showing that closes after the game has ended is dropped: nothing is answered or written.
TEST(LocalServerServiceAdvertisementTest, AShowingThatEndsAfterTheRulesStoppedIsDropped) {
    Watching watching;
    RulesHarness& rules = watching.rules;
    watching.advertisements.hold = true;
    rules->ViewAd(AdCategory::TryOnCloth);
    rules->Shutdown();

    watching.advertisements.End(AdsResult::Finished);

    EXPECT_TRUE(rules.Recorder().Lines().empty());
}

}  // namespace
