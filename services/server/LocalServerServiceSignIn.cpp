// The daily sign-in and the welfare lottery, with their doubled rewards and cool-down. The screens
// keep the sign-in to once a day and the draws to the cool-down; the requests grant when asked.

#include <memory>
#include <vector>

#include "data/common/Config.h"
#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"
#include "framework/time/TimeUtility.h"
#include "services/server/AnalyticsHook.h"
#include "services/server/DailySign.h"
#include "services/server/LocalServerService.h"
#include "services/server/WeightedPick.h"

namespace Vantor::Quillan {

void LocalServerService::DailySign() {
    const int32_t day = player_->SignDays() % loopDays + 1;
    const DailyRewardData* row = gameData_->GetDailyRewardData(day);
    AnalyticsHook::Current().SendEvent(Quillan::DailySign(day));
    const std::span<const std::shared_ptr<Reward>> rewards = RewardsOf(row ? row->RewardList() : nullptr);
    if (rewards.empty()) {
        Hub().RaiseReplyClaimDailyRewardEvent(DailyRewardResult::SignBroken, nullptr);
        return;
    }
    player_->SetSignDays(Incremented(player_->SignDays()));
    player_->SetLastSignTime(TimeUtility::Now());
    auto reply = std::make_shared<RewardReplyMessage>();
    for (const std::shared_ptr<Reward>& reward : rewards) reply->Rewards.Add(reward);
    AddItems(rewards);
    // A gift of the day lands in the state.
    SaveAndSync({DocumentKind::Player, DocumentKind::State});
    Hub().RaiseReplyClaimDailyRewardEvent(DailyRewardResult::Success, reply);
}

const WelfareData* LocalServerService::DrawWelfareRow() {
    const auto& rows = gameData_->WelfareDictionart();
    WeightedPick pick;
    size_t position = 0;
    for (const auto& [id, row] : rows) pick.Add(position++, row->Weight());
    const std::optional<size_t> drawn = pick.Draw(Random());
    return drawn ? (rows.begin() + static_cast<std::ptrdiff_t>(*drawn))->value : nullptr;
}

void LocalServerService::DrawReward() {
    WelfareMessage& welfare = player_->WelfareInfo();
    if (welfare.DailyRestTimes() < 1) {
        Hub().RaiseReplyWelfareEvent(EWelfareResult::AlreadyClaimAll, 0);
        return;
    }
    const WelfareData* row = DrawWelfareRow();
    if (!row) {
        Hub().RaiseReplyWelfareEvent(EWelfareResult::Fail, 0);
        return;
    }
    AddItems(RewardsOf(row->RewardList()));
    welfare.SetDrawTimes(Incremented(welfare.DrawTimes()));
    welfare.SetDailyRestTimes(welfare.DailyRestTimes() - 1);
    welfare.SetLastDrawTime(TimeUtility::Now());
    if (AdvertisementItemState* slot = FindAdSlot(AdCategory::WelfareCDReduce)) slot->SetViewComboCount(0);
    SaveAndSync({DocumentKind::Player, DocumentKind::State});
    Hub().RaiseReplyWelfareEvent(EWelfareResult::Success, row->Id());
}

void LocalServerService::ReduceWelfareCD() {
    if (AdvertisementItemState* slot = FindAdSlot(AdCategory::WelfareCDReduce)) {
        WelfareMessage& welfare = player_->WelfareInfo();
        // Each halving takes half of what the one before took; the reduction after the last of them
        // takes the whole cool-down, and so ends it.
        const float hours = HoursTakenOff(*slot, Config::WelfareCDReduceCount - 1, Config::WelfareCDTime);
        welfare.SetLastDrawTime(Shifted(welfare.LastDrawTime(), -hours));
    }
    SaveAndSync({DocumentKind::Player, DocumentKind::State});
}

void LocalServerService::GetMoreReward(std::shared_ptr<RewardReplyMessage> rewardMessage, AdCategory) {
    if (rewardMessage) {
        // A copy: a reply raised while granting may change the message.
        const std::vector<std::shared_ptr<Reward>> rewards = rewardMessage->Rewards.Items();
        AddItems(rewards);
    }
    SaveAndSync({DocumentKind::Player, DocumentKind::Inventory, DocumentKind::State});
    Hub().RaiseReplyGetMoreRewardEvent(rewardMessage);
}

}  // namespace Vantor::Quillan
