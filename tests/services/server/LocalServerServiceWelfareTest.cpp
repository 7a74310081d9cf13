#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/common/Config.h"
#include "framework/time/TimeUtility.h"
#include "services/server/AnalyticsHook.h"
#include "services/server/DailySign.h"
#include "tests/support/RulesHarness.h"
#include "tests/support/ReplyCapture.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using rulestest::Lines;
using rulestest::RulesHarness;
using namespace Vantor::Quillan;

constexpr const char* kSignBroken = "ReplyClaimDailyReward(result=SignBroken, reply=null)";

// Keeps the days of the DailySign events sent.
class Analytics final : public AnalyticsHook {
public:
    void SendEvent(const engine::Object& event) override {
        if (const auto* sign = engine::ObjectCast<Vantor::Quillan::DailySign>(&event)) days.push_back(sign->name);
    }
    std::vector<int32_t> days;
};

nlohmann::ordered_json Prize(int32_t id, float weight, int32_t gold) {
    return {{"Id", id},
            {"RewardLevel", "奖"},
            {"RewardList", {{{"ItemType", "Gold"}, {"ItemID", "Gold"}, {"Amount", gold}}}},
            {"Weight", weight}};
}

// Prizes 1 (never drawn), 2 and 3 of weights 0, 1 and 3: running totals 1 and 4.
void WritePrizes(RulesHarness& rules) {
    rules.EditAsset("Data/Common/WelfareData.json", [](nlohmann::ordered_json& table) {
        table["Welfares"] = {Prize(1, 0, 1000), Prize(2, 1, 20), Prize(3, 3, 300)};
    });
}

// The seven days of the cycle and its wrap: each sign-in grants the day after those signed, and
// counts itself.
TEST(LocalServerServiceWelfareTest, EachSignInGrantsTheNextDayOfTheCycle) {
    struct Case {
        int32_t signDays;
        int32_t day;
        int64_t gold;
        int64_t diamonds;
    };
    const Case cases[] = {
        {0, 1, 100, 0}, {1, 2, 150, 0}, {2, 3, 0, 5},  {3, 4, 200, 0}, {4, 5, 0, 10},
        {5, 6, 300, 0}, {6, 7, 0, 30},  {7, 1, 100, 0}, {13, 7, 0, 30},
    };
    Analytics analytics;
    const AnalyticsHook::Scoped installed(analytics);
    RulesHarness rules;
    rules.Start();
    const testsupport::ReplyCapture<DailyRewardResult, RewardReplyMessage> answers(rules.Hub().ReplyClaimDailyRewardEvent());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signDays);
        Player& player = rules.PlayerDocument();
        player.SetSignDays(c.signDays);
        const int64_t gold = player.Gold();
        const int64_t diamonds = player.Diamond();
        rules.Advance(TimeSpan::FromMinutes(1));

        rules->DailySign();

        EXPECT_EQ(analytics.days.back(), c.day);
        ASSERT_EQ(answers.results.back(), DailyRewardResult::Success);
        const DailyRewardData* row = rules.GameData().GetDailyRewardData(c.day);
        EXPECT_EQ(rulestest::Described(answers.payloads.back()->Rewards), rulestest::Described(*row->RewardList()));
        const PlayerMessage& copy = rules.Recorder().player;
        EXPECT_EQ(copy.Gold(), gold + c.gold);
        EXPECT_EQ(copy.Diamond(), diamonds + c.diamonds);
        EXPECT_EQ(copy.SignDays(), c.signDays + 1);
        EXPECT_EQ(copy.LastSignTime(), Vantor::TimeUtility::Now());
    }
}

// The screen keeps the sign-in to once a day: asked twice, the rules grant twice, the second
// time the next day's rewards.
TEST(LocalServerServiceWelfareTest, TwoSignInsOnOneDayBothGrant) {
    RulesHarness rules;
    rules.Start();
    const int64_t gold = rules.PlayerDocument().Gold();

    rules->DailySign();
    rules->DailySign();

    EXPECT_EQ(rules.Recorder().Matching("ReplyClaimDailyReward").size(), 2u);
    EXPECT_EQ(rules.Recorder().player.Gold(), gold + 100 + 150);
    EXPECT_EQ(rules.Recorder().player.SignDays(), 2);
}

// A gift of the day is in the state that the screens see when the answer comes.
TEST(LocalServerServiceWelfareTest, AGiftOfASignInReachesTheClientsState) {
    RulesHarness rules;
    rules.Start();
    rules.PlayerDocument().SetSignDays(6);
    bool giftSeen = false;
    const engine::ScopedSubscription answered = rules.Hub().ReplyClaimDailyRewardEvent().SubscribeScoped(
        [&](DailyRewardResult, const std::shared_ptr<RewardReplyMessage>&) {
            giftSeen = rules.Recorder().state.Gifts().ContainsKey("Gift_Pebble");
        });

    rules->DailySign();

    EXPECT_TRUE(giftSeen);
    ASSERT_EQ(rules.Recorder().Lines().size(), 3u);
    EXPECT_EQ(Lines(rules.Recorder().Lines().begin(), rules.Recorder().Lines().begin() + 2),
              (Lines{"PushPlayerData", "PushStateData"}));
}

// A day without rewards breaks the sign-in: nothing is counted or granted, and nothing pushed;
// the day is still told to the analytics.
TEST(LocalServerServiceWelfareTest, ADayWithoutRewardsBreaksTheSignIn) {
    Analytics analytics;
    const AnalyticsHook::Scoped installed(analytics);
    RulesHarness rules;
    rules.EditAsset("Data/Common/DailyRewardData.json", [](nlohmann::ordered_json& table) {
        table["DailyRewards"][2]["RewardList"] = nlohmann::ordered_json::array();
        table["DailyRewards"][3].erase("RewardList");
    });
    rules.Start();
    for (const int32_t signDays : {2, 3, -1}) {
        SCOPED_TRACE(signDays);
        rules.PlayerDocument().SetSignDays(signDays);
        rules->SyncPlayer();
        rules.Recorder().Clear();

        rules->DailySign();

        EXPECT_EQ(rules.Recorder().Lines(), (Lines{kSignBroken}));
        rules->GetPlayerData();
        EXPECT_TRUE(rules.Recorder().LastPushCarriedNothing());
    }
    EXPECT_EQ(analytics.days, (std::vector<int32_t>{3, 4, 0}));
}

// The draw takes the first prize whose running total reaches the roll: a roll of 0 the first
// prize with a weight, a roll equal to a running total that total's prize. Each draw grants its
// prize, counts itself and starts the cool-down afresh.
TEST(LocalServerServiceWelfareTest, TheDrawTakesThePrizeWhoseRunningTotalReachesTheRoll) {
    struct Case {
        const char* what;
        uint64_t seed;
        float roll;
        int32_t prize;
        int64_t gold;
    };
    const Case cases[] = {
        {"a roll of 0", 55392234, 0.0f, 2, 20},
        {"a roll equal to the first running total", 55080320, 1.0f, 2, 20},
        {"a roll of the whole total", 26551481, 4.0f, 3, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(engine::Random(c.seed).Float(0.0f, 4.0f), c.roll) << "the seed no longer rolls " << c.roll;
        RulesHarness rules;
        WritePrizes(rules);
        rules.Start();
        Player& player = rules.PlayerDocument();
        player.WelfareInfo().SetDrawTimes(4);
        const int64_t gold = player.Gold();
        (*rules.StateDocument().AdItemStates().Find("WelfareCDReduce"))->SetViewComboCount(3);
        rules->Random().Reseed(c.seed);

        rules->DrawReward();

        EXPECT_EQ(rules.Recorder().Lines(), (Lines{"PushPlayerData", "PushStateData",
                                                   "ReplyWelfare(result=Success, index=" + std::to_string(c.prize) + ")"}));
        const WelfareMessage& welfare = rules.Recorder().player.WelfareInfo();
        EXPECT_EQ(welfare.DrawTimes(), 5);
        EXPECT_EQ(welfare.DailyRestTimes(), Config::WelfareDialyTimes - 1);
        EXPECT_EQ(welfare.LastDrawTime(), Vantor::TimeUtility::Now());
        EXPECT_EQ(rules.Recorder().player.Gold(), gold + c.gold);
        EXPECT_EQ((*rules.Recorder().state.AdItemStates().Find("WelfareCDReduce"))->ViewComboCount(), 0);
    }
}

// The last draw of the day succeeds; the one after answers that all are claimed, and nothing is
// drawn, granted or pushed.
TEST(LocalServerServiceWelfareTest, AfterTheLastDrawOfTheDayNothingIsDrawn) {
    RulesHarness rules;
    WritePrizes(rules);
    rules.Start();
    rules.PlayerDocument().WelfareInfo().SetDailyRestTimes(1);

    rules->DrawReward();
    EXPECT_EQ(rules.Recorder().player.WelfareInfo().DailyRestTimes(), 0);
    const int32_t draws = rules.Recorder().player.WelfareInfo().DrawTimes();
    const int64_t gold = rules.Recorder().player.Gold();
    rules.Recorder().Clear();
    engine::Random untouched = rules->Random();

    rules->DrawReward();

    EXPECT_EQ(rules.Recorder().Lines(), (Lines{"ReplyWelfare(result=AlreadyClaimAll, index=0)"}));
    EXPECT_EQ(rules->Random().NextBits(), untouched.NextBits());
    rules->GetPlayerData();
    EXPECT_TRUE(rules.Recorder().LastPushCarriedNothing());
    EXPECT_EQ(rules.Recorder().player.WelfareInfo().DrawTimes(), draws);
    EXPECT_EQ(rules.Recorder().player.Gold(), gold);
}

TEST(LocalServerServiceWelfareTest, WithoutAWeightedPrizeTheDrawFailsAndCountsNothing) {
    RulesHarness rules;
    rules.EditAsset("Data/Common/WelfareData.json", [](nlohmann::ordered_json& table) {
        table["Welfares"] = {Prize(1, 0, 1000), Prize(2, 0, 20)};
    });
    rules.Start();

    rules->DrawReward();

    EXPECT_EQ(rules.Recorder().Lines(), (Lines{"ReplyWelfare(result=Fail, index=0)"}));
    EXPECT_EQ(rules.PlayerDocument().WelfareInfo().DailyRestTimes(), Config::WelfareDialyTimes);
    EXPECT_EQ(rules.PlayerDocument().WelfareInfo().DrawTimes(), 0);
}

// After a draw each reduction of the cool-down takes half the one before, from 4 hours; the fifth
// and later take the whole 8 hours. Each saves and pushes the player and the state.
TEST(LocalServerServiceWelfareTest, EachReductionOfTheCoolDownTakesHalfTheOneBefore) {
    RulesHarness rules;
    WritePrizes(rules);
    rules.Start();
    rules->DrawReward();
    const double hours[] = {4, 2, 1, 0.5, 8, 8};
    DateTime lastDraw = rules.Recorder().player.WelfareInfo().LastDrawTime();
    for (const double taken : hours) {
        SCOPED_TRACE(taken);
        rules.Recorder().Clear();

        rules->ReduceWelfareCD();

        EXPECT_EQ(rules.Recorder().Lines(), (Lines{"PushPlayerData", "PushStateData"}));
        const DateTime moved = rules.Recorder().player.WelfareInfo().LastDrawTime();
        EXPECT_EQ(lastDraw - moved, TimeSpan::FromHours(taken));
        lastDraw = moved;
    }
    EXPECT_EQ((*rules.Recorder().state.AdItemStates().Find("WelfareCDReduce"))->ViewComboCount(), 4);
}

// Before any draw the last draw is the earliest time there is; a reduction leaves it there. Without
// the slot of the cool-down advertisements nothing moves; both still save and push.
TEST(LocalServerServiceWelfareTest, AReductionNeverMovesTheLastDrawBeforeTheEarliestTime) {
    RulesHarness rules;
    rules.Start();
    rules.PlayerDocument().WelfareInfo().SetLastDrawTime(DateTime::MinValue + TimeSpan::FromHours(1));

    rules->ReduceWelfareCD();
    EXPECT_EQ(rules.Recorder().player.WelfareInfo().LastDrawTime(), DateTime::MinValue);

    rules.StateDocument().AdItemStates().Remove("WelfareCDReduce");
    rules.PlayerDocument().WelfareInfo().SetLastDrawTime(DateTime(2024, 3, 5, 9, 0, 0));
    rules.Recorder().Clear();
    rules->ReduceWelfareCD();
    EXPECT_EQ(rules.Recorder().Lines(), (Lines{"PushPlayerData", "PushStateData"}));
    EXPECT_EQ(rules.Recorder().player.WelfareInfo().LastDrawTime(), DateTime(2024, 3, 5, 9, 0, 0));
}

// The rewards shown are granted once more, and the answer is the message asked with.
TEST(LocalServerServiceWelfareTest, MoreRewardGrantsTheMessageOnceMoreAndAnswersWithIt) {
    RulesHarness rules;
    rules.Start();
    auto message = std::make_shared<RewardReplyMessage>();
    message->Rewards.Add(std::make_shared<Reward>(ItemType::Gold, std::string("Gold"), 40));
    message->Rewards.Add(std::make_shared<Reward>(ItemType::Gift, std::string("Gift_Tea"), 1));
    const int64_t gold = rules.PlayerDocument().Gold();
    std::shared_ptr<RewardReplyMessage> answered;
    const engine::ScopedSubscription subscription = rules.Hub().ReplyGetMoreRewardEvent().SubscribeScoped(
        [&](const std::shared_ptr<RewardReplyMessage>& reply) { answered = reply; });

    rules->GetMoreReward(message, AdCategory::DoubleWelfare);

    EXPECT_EQ(answered, message);
    EXPECT_EQ(Lines(rules.Recorder().Lines().begin(), rules.Recorder().Lines().end() - 1),
              (Lines{"PushPlayerData", "PushInventoryData", "PushStateData"}));
    EXPECT_EQ(rules.Recorder().player.Gold(), gold + 40);
    EXPECT_TRUE(rules.Recorder().state.Gifts().ContainsKey("Gift_Tea"));
}

}  // namespace
