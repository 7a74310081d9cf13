// The advertisement slots: whether each row's advertisement may be watched now, the day's views,
// the cool-downs and the rewards of a finished showing.

#include <cmath>
#include <memory>

#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"
#include "framework/time/TimeUtility.h"
#include "services/server/AdvertisementHook.h"
#include "services/server/LocalServerService.h"

namespace Vantor::Quillan {
namespace {

// Keeps one state record per advertisement row in the shared AdItemStates map and moves it between
// ready, cooling down and finished for the day. ViewAd checks the row and its slot, then hands the
// showing to AdvertisementHook, whose callback enters HandleRewarded. A finished showing goes on
// to CountWatched, which counts it, picks the slot's next state, grants the rewards and saves;
// other results change no slot. Cooling slots become ready again through BeginInitAd or
// GetViewAdCountDown, and finished ones through ResetAdSlots.
std::shared_ptr<AdvertisementItemState> NewSlot(const std::optional<std::string>& itemId) {
    auto slot = std::make_shared<AdvertisementItemState>();
    slot->SetItemID(itemId);
    slot->SetViewCount(0);
    slot->SetStartTime(engine::DateTime::MinValue);
    slot->SetItemState(AdsItemSate::CountDownComplete);
    return slot;
}

// With a DailyCount of 3, a ViewCount of 2 still passes and 3 is the limit. A row with the daily
// count switched off has no limit, however high its count.
bool ReachedDailyLimit(const AdvertisementItem& row, const AdvertisementItemState& slot) {
    return row.EnableDailyCount() && slot.ViewCount() >= row.DailyCount();
}

bool CoolDownOver(const AdvertisementItem& row, const AdvertisementItemState& slot, engine::DateTime now) {
    return now - slot.StartTime() >= row.CountDown();
}

// The clock is not consulted here: a slot in CountDown stays refused, even after its time has run
// out, until BeginInitAd or GetViewAdCountDown changes its state.
bool MayWatch(const AdvertisementItem& row, const AdvertisementItemState& slot) {
    return slot.ItemState() == AdsItemSate::CountDownComplete && !ReachedDailyLimit(row, slot);
}

// A showing that did not finish, as the rules answer it: a skipped one counts as failed.
ViewAdResult Unfinished(AdsResult result) {
    switch (result) {
        case AdsResult::NetworkNotReachable: return ViewAdResult::NetworkNotReachable;
        case AdsResult::NotReady: return ViewAdResult::NotReady;
        default: return ViewAdResult::Failed;
    }
}

std::shared_ptr<ViewAdReplyMessage> NewReply(AdCategory category) {
    auto reply = std::make_shared<ViewAdReplyMessage>();
    reply->Category = category;
    return reply;
}

}  // namespace

AdvertisementItemState& LocalServerService::AdSlot(const AdvertisementItem& row) {
    const std::string key = row.ItemID().value_or("");
    if (const std::shared_ptr<AdvertisementItemState>* slot = state_->AdItemStates().Find(key)) return **slot;
    auto slot = NewSlot(row.ItemID());
    // The reference is taken before the move, which leaves the local pointer empty; the object
    // itself lives on in the map.
    AdvertisementItemState& added = *slot;
    state_->AdItemStates().Add(key, std::move(slot));
    return added;
}

// Unlike AdSlot, this never creates a slot, and its key is the category written as text, so it
// finds a slot only where the row's ItemID is that same text.
AdvertisementItemState* LocalServerService::FindAdSlot(AdCategory category) const {
    const std::shared_ptr<AdvertisementItemState>* slot =
        state_->AdItemStates().Find(engine::Format("{0}", engine::Value(category)));
    return slot ? slot->get() : nullptr;
}

// Raises the count alone and leaves the state as it is; MayWatch compares the count with the limit
// separately, so the view still tells there.
void LocalServerService::CountView(AdCategory category) {
    if (AdvertisementItemState* slot = FindAdSlot(category)) slot->SetViewCount(Incremented(slot->ViewCount()));
}

// With halvings 2 and duration 8, the first call raises the combo to 1 and returns 4, the second
// raises it to 2 and returns 2, and later calls return the whole 8 without raising it.
float LocalServerService::HoursTakenOff(AdvertisementItemState& slot, int32_t halvings, float duration) {
    if (slot.ViewComboCount() >= halvings) return duration;
    slot.SetViewComboCount(slot.ViewComboCount() + 1);
    return duration * std::ldexp(1.0f, -slot.ViewComboCount());
}

void LocalServerService::BeginInitAd() {
    // The manager exists before the first showing.
    AdvertisementHook::Current().Touch();
    const engine::DateTime now = TimeUtility::Now();
    // Called only for its side effect: a row without a slot gets one.
    for (const auto& [id, row] : gameData_->advertisementItemDictionary()) AdSlot(*row);
    for (const auto& [id, slot] : state_->AdItemStates()) {
        if (slot->ItemState() != AdsItemSate::CountDown) continue;
        const AdvertisementItem* row = gameData_->GetAdvertisementItemData(slot->ItemID().value_or(""));
        // The daily limit is not tested here, since MayWatch refuses a slot at its limit even when
        // it is CountDownComplete. A slot whose row is gone keeps its state.
        if (row && row->EnableCountdown() && CoolDownOver(*row, *slot, now)) {
            slot->SetItemState(AdsItemSate::CountDownComplete);
        }
    }
}

void LocalServerService::ResetAdSlots() {
    for (const auto& [id, slot] : state_->AdItemStates()) {
        slot->SetViewCount(0);
        // A slot still cooling down keeps its state and start time, so a reset does not cut the
        // wait short.
        if (slot->ItemState() != AdsItemSate::Finish) continue;
        // The limit is a day's: only a row without one keeps a finished slot finished.
        const AdvertisementItem* row = gameData_->GetAdvertisementItemData(slot->ItemID().value_or(""));
        if (row && row->EnableDailyCount()) slot->SetItemState(AdsItemSate::CountDownComplete);
    }
}

void LocalServerService::GetViewAdCountDown() {
    const engine::DateTime now = TimeUtility::Now();
    bool changed = false;
    for (const auto& [id, slot] : state_->AdItemStates()) {
        if (slot->ItemState() != AdsItemSate::CountDown) continue;
        const AdvertisementItem* row = gameData_->GetAdvertisementItemData(slot->ItemID().value_or(""));
        if (!row || !row->EnableCountdown()) continue;
        // The limit comes before the clock, so a slot that has used up its views becomes Finish
        // even if its cool-down is over too.
        if (ReachedDailyLimit(*row, *slot)) {
            slot->SetItemState(AdsItemSate::Finish);
            changed = true;
        } else if (CoolDownOver(*row, *slot, now)) {
            slot->SetItemState(AdsItemSate::CountDownComplete);
            changed = true;
        }
    }
    if (changed) SaveAndSync({DocumentKind::State});
    // Raised even when no slot changed, so the asker gets an answer each time; only the save
    // depends on a change.
    Hub().RaiseReplyGetViewAdCountDownEvent();
}

void LocalServerService::ViewAd(AdCategory category) {
    const auto refuse = [&] { Hub().RaiseReplyViewAdEvent(ViewAdResult::Failed, NewReply(category)); };
    const AdvertisementItem* row = gameData_->GetAdvertisementItemData(category);
    if (!row) return refuse();
    // A slot made here is saved with its first finished watch.
    const AdvertisementItemState& slot = AdSlot(*row);
    if (!MayWatch(*row, slot) || row->ItemAdsType() == AdsType::None) return refuse();
    // The callback carries the category rather than the row or slot, and CountWatched looks both
    // up again when the showing ends.
    AdvertisementHook::Current().Show(row->AdSceneID().value_or(""), row->ItemAdsType(),
                                      [this, category](AdsResult result) { HandleRewarded(result, category); });
}

void LocalServerService::HandleRewarded(AdsResult result, AdCategory category) {
    if (!database_) {
        // The game has ended while the advertisement showed.
        logger.Warn("A showing of {0} ended after the rules stopped", engine::Value(category));
        return;
    }
    const std::shared_ptr<ViewAdReplyMessage> reply = NewReply(category);
    // CountWatched fills the reply's entries and saves before the event goes out; for an
    // unfinished showing the entries stay empty.
    const ViewAdResult answer = result == AdsResult::Finished ? CountWatched(category, *reply) : Unfinished(result);
    Hub().RaiseReplyViewAdEvent(answer, reply);
}

// Looks the slot up without creating one; if the row or slot is missing, it fails before anything
// is counted or granted.
ViewAdResult LocalServerService::CountWatched(AdCategory category, ViewAdReplyMessage& reply) {
    const AdvertisementItem* row = gameData_->GetAdvertisementItemData(category);
    const std::shared_ptr<AdvertisementItemState>* found =
        row ? state_->AdItemStates().Find(row->ItemID().value_or("")) : nullptr;
    if (!found) return ViewAdResult::Failed;
    AdvertisementItemState& slot = **found;

    slot.SetViewCount(Incremented(slot.ViewCount()));
    // Tested after the count is raised: with a DailyCount of 3, the third watch takes it from 2 to
    // 3 and goes straight to Finish, with no cool-down started.
    if (ReachedDailyLimit(*row, slot)) {
        slot.SetItemState(AdsItemSate::Finish);
    } else if (row->EnableCountdown()) {
        slot.SetItemState(AdsItemSate::CountDown);
        // The cool-down runs from the end of the showing, not from the request in ViewAd.
        slot.SetStartTime(TimeUtility::Now());
    } else {
        slot.SetItemState(AdsItemSate::CountDownComplete);
    }
    const std::span<const std::shared_ptr<Reward>> rewards = RewardsOf(row->RewardItems());
    AddItems(rewards);
    for (const std::shared_ptr<Reward>& reward : rewards) reply.EntryList.Add(reward);
    if (row->ItemAdsType() == AdsType::RewardedVideo) objectiveManager_->PostEvent(KPIType::WatchVideoAdAmount, 1);

    SaveAndSync({DocumentKind::Player, DocumentKind::State, DocumentKind::Inventory});
    return ViewAdResult::Finished;
}

}  // namespace Vantor::Quillan
