// The timed activities: learning books, outings and work, their rewards, speed-ups and gifts.
//
// An activity starts only when it would end inside the lead's window of the day; otherwise the
// lead says it has no time. Each advertisement speed-up of a running activity halves the one
// before it (half the duration, a quarter, ...) until the kind's count is used, and from then on
// takes the whole duration off. Starting an activity starts its count again.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "data/common/Config.h"
#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"
#include "framework/time/TimeUtility.h"
#include "services/client/RewardReplyMessage.h"
#include "services/server/AnalyticsHook.h"
#include "services/server/GoOut.h"
#include "services/server/LearnBook.h"
#include "services/server/LocalServerService.h"
#include "services/server/TutorialDirectorHook.h"
#include "services/server/WeightedPick.h"

namespace Vantor::Quillan {
namespace {

// The tutorial's learning stage, passed once this bit of TriggerTutorialState is set.
constexpr uint32_t kLearnBookFlag = 0x40;

// Relies on Format writing an enum value as its name, which is what activity names and table kinds
// are compared with.
std::string EnumName(const engine::Value& value) { return engine::Format("{0}", value); }

// The four-iterator form of equal makes texts of different length unequal. The casts matter
// because tolower is undefined for a negative char, which a byte of non-ASCII text can be.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The outing a name asks for: "Travel" or "Work" (in any case when ignoreCase); None for others.
GoOutType OutingOf(std::string_view name, bool ignoreCase) {
    // Only these two kinds are tried, so the text "None" also ends at the fallthrough and never
    // finds a row.
    for (const GoOutType kind : {GoOutType::Travel, GoOutType::Work}) {
        const std::string kindName = EnumName(engine::Value(kind));
        if (ignoreCase ? SameIgnoringCase(name, kindName) : name == kindName) return kind;
    }
    return GoOutType::None;
}

// The row of the outing a name asks for; null for a name of no outing or a kind without a row.
const GoOutData* OutingRowOf(const GameDataSet& data, std::string_view name, bool ignoreCase) {
    const GoOutType kind = OutingOf(name, ignoreCase);
    return kind == GoOutType::None ? nullptr : data.GetGoOutDataByType(kind);
}

}  // namespace

engine::DateTime LocalServerService::Shifted(engine::DateTime at, double hours) {
    // NaN would pass through the clamp below, and rounding it gives no defined tick count.
    if (std::isnan(hours)) return at;
    // Added as whole ticks: a date's tick count is beyond what a double holds exactly.
    const double offset = std::clamp(hours * static_cast<double>(engine::TimeSpan::TicksPerHour),
                                     -static_cast<double>(engine::DateTime::MaxTicks),
                                     static_cast<double>(engine::DateTime::MaxTicks));
    // The offset is clamped before this rounding, so a huge duration from a table cannot leave the
    // range llround can return.
    const int64_t ticks = at.Ticks() + std::llround(offset);
    return engine::DateTime(std::clamp<int64_t>(ticks, 0, engine::DateTime::MaxTicks), at.Kind());
}

// With no director installed this and LearningTutorialPassed are both false, so neither may be
// used as the negation of the other. With one installed, a state of 0x3F lacks the bit and the
// stage still runs.
bool LocalServerService::LearningTutorialRuns() const {
    return TutorialDirectorHook::IsInstalled() && (player_->TriggerTutorialState() & kLearnBookFlag) == 0;
}

// A state of 0x41 has the bit 0x40 set and counts as passed, whatever the other bits say.
bool LocalServerService::LearningTutorialPassed() const {
    return TutorialDirectorHook::IsInstalled() && (player_->TriggerTutorialState() & kLearnBookFlag) != 0;
}

bool LocalServerService::CheckActiveTime(ActiveState activeState, const std::string& activeName) const {
    // Answers before any table is read, so during the tutorial even a name without a row passes;
    // StartLearning and ToggleOuting therefore look the row up again.
    if (LearningTutorialRuns()) return true;
    double need = 0;
    switch (activeState) {
        case ActiveState::Learning: {
            const BookData* const* book = gameData_->BookDictionart().Find(activeName);
            // An unknown name counts as no time, which sends UpdateActiveState to the lead's
            // refusal chat.
            if (!book) return false;
            need = (*book)->SpendHours();
            break;
        }
        case ActiveState::GoOutting: {
            const GoOutData* row = OutingRowOf(*gameData_, activeName, false);
            if (!row) return false;
            need = row->SpendTime();
            break;
        }
        default: return true;
    }
    const NPCData* lead = NpcRow(ENPCType::Lead);
    if (!lead) return false;
    const engine::DateTime now = TimeUtility::Now();
    // With an appearance at 08:00 and 12 hours kept, the window ends at 20:00. A three-hour
    // activity is accepted at 17:00:00 and still at 17:00:01, where both sides are 20:00:01, but
    // refused at 17:00:02. Both ends come from the same now, so the day cannot change between
    // them.
    const engine::DateTime windowEnd = Shifted(TimeUtility::AtTimeOfDay(now, lead->AppearTime()), lead->KeepHours());
    return windowEnd + engine::TimeSpan::FromSeconds(1) >= Shifted(now, need);
}

void LocalServerService::UpdateActiveState(ActiveState activeState, const std::string& activeName) {
    if (!CheckActiveTime(activeState, activeName)) {
        // The refusal chat does its own saving and pushing, so this path returns without the
        // activity's reply.
        StartNoTimeChat(activeState, activeName);
        return;
    }
    switch (activeState) {
        case ActiveState::GoOutting: ToggleOuting(activeName); break;
        case ActiveState::Learning:
            // False means the book has no row and nothing was changed, so there is nothing to save
            // or answer. Outside the tutorial CheckActiveTime has already turned such a name away.
            if (!StartLearning(activeName)) return;
            break;
        default: break;
    }
    SaveAndSync({DocumentKind::Player, DocumentKind::State});
    Hub().RaiseReplyUpdateAcitiveStateEvent(activeState);
}

void LocalServerService::ToggleOuting(const std::string& name) {
    // Remove doubles as the test: if an outing of this name was running it is now gone and the
    // call ends, otherwise the code below starts one.
    if (state_->Travels().Remove(name)) {
        player_->SetIsBusying(ActiveState::None);
        return;
    }
    auto outing = std::make_shared<TravelMessage>();
    outing->SetName(name);
    outing->SetStartTime(TimeUtility::Now());
    // A new outing begins its speed-ups again at half the duration, whatever the last one had used
    // up.
    if (AdvertisementItemState* slot = FindAdSlot(AdCategory::FastGoBack)) slot->SetViewComboCount(0);
    // A name without a row gets this far only while the tutorial runs; its record then keeps the
    // end time and kind it was constructed with.
    if (const GoOutData* row = OutingRowOf(*gameData_, name, false)) {
        outing->SetEndTime(Shifted(outing->StartTime(), row->SpendTime()));
        outing->SetOutType(row->Type());
    }
    // The record is moved into the map and the local pointer is empty afterwards, so its fields
    // have to be set above.
    state_->Travels().Add(name, std::move(outing));
    player_->SetIsBusying(ActiveState::GoOutting);
    AnalyticsHook::Current().SendEvent(GoOut(name));
}

bool LocalServerService::StartLearning(const std::string& bookId) {
    const BookData* const* found = gameData_->BookDictionart().Find(bookId);
    if (!found) return false;
    const BookData& row = **found;
    const engine::DateTime now = TimeUtility::Now();
    std::shared_ptr<BookMessage> book;
    // On both branches book ends up pointing at the record the state holds, so the setters after
    // them change the saved document directly.
    if (const auto* held = state_->Books().Find(bookId)) {
        // Learnt again: the times learnt and the proficiency stay.
        book = *held;
    } else {
        book = std::make_shared<BookMessage>();
        book->SetName(bookId);
        book->SetLearnTimes(0);
        book->SetProficiency(0);
        state_->Books().Add(bookId, book);
    }
    book->SetStartTime(now);
    // Counted from the same now as the start, so the two times lie exactly the row's SpendHours
    // apart.
    book->SetEndTime(Shifted(now, row.SpendHours()));
    book->SetLearnState(EBookLearenState::Uncomplete);
    book->SetChatIndex(0);
    if (AdvertisementItemState* slot = FindAdSlot(AdCategory::FastLearn)) slot->SetViewComboCount(0);
    // Runs only once the row is known, so an unknown book costs nothing. A book learnt again is
    // paid for again.
    PayMaterials(row);
    player_->SetIsBusying(ActiveState::Learning);
    AnalyticsHook::Current().SendEvent(LearnBook(bookId));
    return true;
}

void LocalServerService::PayMaterials(const BookData& book) {
    if (LearningTutorialRuns() || !book.Materials()) return;
    for (const std::shared_ptr<MaterialConfigItem>& material : book.Materials()->Items()) {
        if (!material) continue;
        const CurrencyItemData* currency = gameData_->GetCurrencyItemData(material->ItemID().value_or(""));
        if (!currency) {
            logger.Warn("Material {0} of book {1} is no currency and is not charged", material->ItemID().value_or(""),
                        book.BookId().value_or(""));
            // Only this material is passed over; the remaining ones are still charged and the
            // learning still starts.
            continue;
        }
        // The row serves only to tell which currency is meant; the quantity comes from the book's
        // material entry.
        Spend(currency->CurrencyType(), material->Number());
    }
}

void LocalServerService::StartNoTimeChat(ActiveState activeState, const std::string& activeName) {
    const std::optional<std::string> chapter = CurrentChapter();
    std::optional<std::string> title;
    if (activeState == ActiveState::Learning) {
        // Draws by weight among the rows of the current chapter. Before the first section the
        // chapter is none, so only rows without a chapter title match. When no row matches, title
        // stays unset.
        const auto* row = WeightedPick::Choose(
            gameData_->NoLearnTimeChatList(), [&](const NoLearnTimeChatData& r) { return r.ChapterTitle() == chapter; },
            Random());
        if (row) title = row->Title();
    } else if (activeState == ActiveState::GoOutting) {
        const auto* row = WeightedPick::Choose(
            gameData_->NoTimeGoOutChatList(),
            [&](const NoTimeGoOutChatData& r) {
                // An exact match on the kind's name, as in CheckActiveTime: "Work" finds the work
                // rows and "work" finds none.
                return r.ChapterTitle() == chapter && EnumName(engine::Value(r.Type())) == activeName;
            },
            Random());
        if (row) title = row->Title();
    } else {
        return;
    }
    // Covers both an unset title and a title whose section has no nodes; either way the error is
    // logged and the cursor stays where it was.
    const Node* first = ChatStartOf(title);
    if (!first) {
        logger.Error("NotimeLearnChat No {0}", title.value_or(""));
        return;
    }
    StartChat(*first, ENPCType::Lead, false);
}

void LocalServerService::ClaimActiveReward(ActiveState activeState, const std::string& activeName) {
    auto reply = std::make_shared<RewardReplyMessage>();
    // Grants the rewards and lists them in the reply in one step, so what the player is shown
    // matches the rows handed to AddItems. Empty entries are left out of the reply.
    const auto grant = [&](std::span<const std::shared_ptr<Reward>> rewards) {
        AddItems(rewards);
        // Copies: the reply may travel back and be changed, the table's rows never.
        for (const std::shared_ptr<Reward>& reward : rewards) {
            if (reward) reply->Rewards.Add(std::make_shared<Reward>(reward->ItemType(), reward->ItemID(), reward->Amount()));
        }
    };
    if (activeState == ActiveState::GoOutting) {
        const GoOutData* row = OutingRowOf(*gameData_, activeName, false);
        if (row && !RewardsOf(row->RewardList()).empty()) {
            // Empties the whole map, whatever names it holds. The kind stored after the grant is
            // what LoadGoOutStory later reads to choose the story.
            state_->Travels().Clear();
            grant(RewardsOf(row->RewardList()));
            player_->NpcAction().SetTypeStory(row->Type());
        }
    } else if (activeState == ActiveState::Learning) {
        const BookData* const* found = gameData_->BookDictionart().Find(activeName);
        // An unknown book ends the claim before anything has changed, so no save, push or reply
        // follows.
        if (!found) return;
        const BookData& row = **found;
        grant(RewardsOf(row.RewardList()));
        if (const auto* held = state_->Books().Find(activeName)) {
            BookMessage& book = **held;
            book.SetLearnState(EBookLearenState::Complete);
            // Counted before the step is chosen, so the first study sees 1 and not 0.
            book.SetLearnTimes(Incremented(book.LearnTimes()));
            // Each study adds its step of the list, the last step once past them; no steps add nothing.
            const auto* steps = row.Proficiencys() ? row.Proficiencys()->valueList.get() : nullptr;
            // With steps 10, 6 and 4, the first study gives step 1 and gains 10, the third gives
            // step 3 and gains 4, and the fifth is held at step 3 and gains 4 again. An absent or
            // empty list gives 0 and skips the gain.
            const int64_t step = std::min<int64_t>(steps ? static_cast<int64_t>(steps->Count()) : 0, book.LearnTimes());
            if (step > 0) {
                const float gained = (*steps)[static_cast<size_t>(step - 1)];
                // Held at the row's total: 95 plus a gain of 10 under a total of 100 becomes 100.
                book.SetProficiency(std::min(book.Proficiency() + gained, row.TotalProficiency()));
            }
        }
    }
    // Cleared only while the player is still marked with this activity, so a claim does not wipe
    // the mark of a different one.
    if (player_->IsBusying() == activeState) player_->SetIsBusying(ActiveState::None);
    SaveAndSync({DocumentKind::Player, DocumentKind::State});
    Hub().RaiseReplyActiveRewardEvent(activeState, activeName, reply);
}

void LocalServerService::GetGift() {
    std::string given;
    // The draw decides only whether a gift is given. Which one is settled by the loop: the first
    // in the table's order that the state does not hold yet.
    if (Random().Float(0.0f, 1.0f) <= Config::GetGiftRatio) {
        for (const auto& [id, gift] : gameData_->GiftDictionart()) {
            if (state_->Gifts().ContainsKey(id)) continue;
            AddGiftItem(id, 1);
            // Stays empty when the draw fails or every gift is already held; the reply goes out in
            // those cases too.
            given = id;
            break;
        }
    }
    // The outing counts as gifted whatever the draw gave.
    if (state_->Travels().Count() > 0) state_->Travels().begin()->value->SetGetGift(true);
    // The gifts and the outing's mark both live in the state, so the other two documents need no
    // save.
    SaveAndSync({DocumentKind::State});
    Hub().RaiseReplyGetNowGiftEvent(given);
}

void LocalServerService::SpeedUpActiveByAD(ActiveState activeState, const std::string& activeName) {
    switch (activeState) {
        case ActiveState::Favorite: {
            NPCActionMessage& lead = player_->NpcAction();
            // The hours are negated to bring the next chat forward by one full cool-down, in a
            // single step without the halving used for outings and books.
            lead.SetNextTimeCanChat(Shifted(lead.NextTimeCanChat(), -Config::FavoCDTime.TotalHours()));
            CountView(AdCategory::FavoriteCD);
            break;
        }
        case ActiveState::GoOutting:
            SpeedUpOuting(activeName);
            CountView(AdCategory::FastGoBack);
            break;
        case ActiveState::Learning:
            SpeedUpLearning(activeName);
            // The view is counted only with a director installed and its learning stage behind the
            // player; the time is taken off either way.
            if (LearningTutorialPassed()) CountView(AdCategory::FastLearn);
            break;
        default: break;
    }
    // No reply is raised for a speed-up; the screens learn the new times from these pushes.
    SaveAndSync({DocumentKind::Player, DocumentKind::State});
}

void LocalServerService::SpeedUpOuting(const std::string& name) {
    const auto* held = state_->Travels().Find(name);
    if (!held) return;
    // A record that names no kind of outing has no duration to take off.
    const GoOutData* row = OutingRowOf(*gameData_, name, true);
    AdvertisementItemState* slot = FindAdSlot(AdCategory::FastGoBack);
    if (!row || !slot) {
        logger.Warn("The outing {0} cannot be sped up", name);
        return;
    }
    // One less than the kind's count, because the last counted speed-up takes everything. With a
    // count of 3 and an outing of 8 hours, the first takes 4 hours off, the second 2, and the
    // third the whole 8.
    const int32_t halvings = (row->Type() == GoOutType::Work ? Config::WorkADReduceCount : Config::TravelADReduceCount) - 1;
    TravelMessage& outing = **held;
    // The end time moves and the start time stays. The hours are a share of the row's full
    // duration, not of the time still left.
    outing.SetEndTime(Shifted(outing.EndTime(), -HoursTakenOff(*slot, halvings, row->SpendTime())));
}

void LocalServerService::SpeedUpLearning(const std::string& bookId) {
    const auto* held = state_->Books().Find(bookId);
    // A book the state does not hold is passed over without a warning; the warning below is for a
    // held book that lacks its row or its slot.
    if (!held) return;
    const BookData* const* row = gameData_->BookDictionart().Find(bookId);
    AdvertisementItemState* slot = FindAdSlot(AdCategory::FastLearn);
    if (!row || !slot) {
        logger.Warn("The book {0} cannot be sped up", bookId);
        return;
    }
    BookMessage& book = **held;
    // For a 6-hour book due at 18:00 and not yet sped up, with at least one halving allowed, this
    // takes 3 hours off and makes it due at 15:00.
    book.SetEndTime(Shifted(book.EndTime(), -HoursTakenOff(*slot, Config::LearnADReduceCount - 1, (*row)->SpendHours())));
}

}  // namespace Vantor::Quillan
