// The day cycle and the companions' schedule: the daily reset at local midnight, the lead's
// waking and sleeping hours, the day and night times, and the activities the story unlocks.
// The five timers count real time from when they were armed, so a change of the device clock
// during a run does not move them. Real time and the clock drift apart (headless frames run
// faster than the clock): a timer may fire before the clock shows its moment, so one that arms
// itself again aims past the moment it fired for, never at it a second time.

#include <array>

#include "data/common/Config.h"
#include "engine/text/ValueFormat.h"
#include "framework/time/TimeUtility.h"
#include "services/server/LocalServerService.h"

namespace Vantor::Quillan {
namespace {

constexpr const char* kActiveState = "NPCActiveState";
constexpr const char* kSleepingState = "NPCSleepingState";

// The moment at that time of day (plus after) on from's date, or on the next day's when that one
// has passed; one that falls on from itself counts as passed when fromHasPassed.
engine::DateTime NextAt(engine::DateTime from, engine::DateTime timeOfDay, engine::TimeSpan after, bool fromHasPassed) {
    const engine::DateTime sameDay = TimeUtility::AtTimeOfDay(from, timeOfDay) + after;
    const bool passed = fromHasPassed ? sameDay <= from : sameDay < from;
    return passed ? TimeUtility::AtTimeOfDay(from.AddDays(1), timeOfDay) + after : sameDay;
}

void ResetDailyChats(NPCActionMessage& companion) {
    companion.SetIsGreetChat(false);
    companion.SetIsWeatherChat(false);
    companion.SetIsCongratulateChat(false);
}

}  // namespace

const NPCData* LocalServerService::NpcRow(ENPCType type) const {
    const NPCData* row = gameData_->GetNPCByType(type);
    if (!row) logger.Warn("Invalid npc type {0}", engine::Value(type));
    return row;
}

void LocalServerService::DailyReset() {
    Hub().RaiseReplyClaimDailyRewardEvent(DailyRewardResult::SignBroken, nullptr);
    player_->WelfareInfo().SetDailyRestTimes(Config::WelfareDialyTimes);
    Hub().RaiseReplyWelfareEvent(EWelfareResult::NeedRefresh, 0);
    ResetAdSlots();
    RefreshNPCNote();
}

void LocalServerService::LeadActionReset() { ResetDailyChats(player_->NpcAction()); }

void LocalServerService::PetActionReset() { ResetDailyChats(player_->PetAction()); }

void LocalServerService::DailyResetCountdownTask() {
    if (dailyResetTask_) return;
    Arm(dailyResetTask_, ArmedFrom().AddDays(1).Date(), &LocalServerService::OnDailyReset);
}

void LocalServerService::LeadResetCountdownTask() {
    if (leadResetTask_) return;
    const engine::DateTime target =
        NextAt(ArmedFrom(), player_->NpcAction().StartActiveTime(), engine::TimeSpan::Zero, true);
    Arm(leadResetTask_, target, &LocalServerService::OnLeadReset);
}

void LocalServerService::LeadSleepCountdownTask() {
    if (leadSleepTask_) return;
    const NPCData* lead = NpcRow(ENPCType::Lead);
    if (!lead) return;
    const engine::DateTime target = NextAt(ArmedFrom(), player_->NpcAction().StartActiveTime(),
                                           engine::TimeSpan::FromHours(lead->KeepHours()), true);
    Arm(leadSleepTask_, target, &LocalServerService::OnLeadSleep);
}

void LocalServerService::DayTimeCountdownTask() {
    if (dayTimeTask_) return;
    Arm(dayTimeTask_, NextAt(ArmedFrom(), Config::DayTime, engine::TimeSpan::Zero, firedFor_.has_value()),
        &LocalServerService::OnDayTime);
}

void LocalServerService::NightCountdownTask() {
    if (nightTask_) return;
    Arm(nightTask_, NextAt(ArmedFrom(), Config::NightTime, engine::TimeSpan::Zero, firedFor_.has_value()),
        &LocalServerService::OnNight);
}

engine::DateTime LocalServerService::ArmedFrom() const {
    const engine::DateTime now = TimeUtility::Now();
    return firedFor_ && *firedFor_ > now ? *firedFor_ : now;
}

void LocalServerService::Arm(TimeService::Task& task, engine::DateTime target, Callback callback) {
    TimeService* const service = timeService_.Get();
    if (!service) return;
    task = TimeService::CreateScheduledAction(
        [this, callback, target] {
            firedFor_ = target;
            (this->*callback)();
            firedFor_.reset();
        },
        target - TimeUtility::Now());
    service->StartTask(task);
}

void LocalServerService::Disarm(TimeService::Task& task) {
    if (!task) return;
    if (TimeService* const service = timeService_.Get()) service->StopTask(task);
    task.reset();
}

void LocalServerService::SaveAndSyncAll() {
    SaveAndSync({DocumentKind::Inventory, DocumentKind::Player, DocumentKind::State});
}

void LocalServerService::OnDailyReset() {
    DailyReset();
    Disarm(dailyResetTask_);
    SaveAndSyncAll();
    DailyResetCountdownTask();
}

void LocalServerService::OnLeadReset() {
    LeadActionReset();
    Disarm(leadResetTask_);
    SaveAndSyncAll();
    Hub().RaiseReplyChangeNPCStateEvent(ENPCType::Lead, kActiveState);
    LeadResetCountdownTask();
}

void LocalServerService::OnLeadSleep() {
    Disarm(leadSleepTask_);
    SaveAndSyncAll();
    Hub().RaiseReplyChangeNPCStateEvent(ENPCType::Lead, kSleepingState);
    LeadSleepCountdownTask();
}

void LocalServerService::OnDayTime() {
    Hub().RaiseReplyDayOrNightEvent(ETimeRange::DayTime);
    Disarm(dayTimeTask_);
    SaveAndSyncAll();
    DayTimeCountdownTask();
}

void LocalServerService::OnNight() {
    Hub().RaiseReplyDayOrNightEvent(ETimeRange::Night);
    Disarm(nightTask_);
    SaveAndSyncAll();
    NightCountdownTask();
}

BookMessage* LocalServerService::LearningBook() const {
    for (const auto& [name, entry] : state_->Books()) {
        if (entry->LearnState() == EBookLearenState::Uncomplete) return entry.get();
    }
    return nullptr;
}

void LocalServerService::CheckNPCActionState() {
    const NPCData* lead = NpcRow(ENPCType::Lead);
    if (!lead) return;
    const engine::DateTime now = TimeUtility::Now();
    // Today's window only: one that runs past midnight is not carried into the small hours.
    const engine::DateTime start = TimeUtility::AtTimeOfDay(now, player_->NpcAction().StartActiveTime());
    const bool awake = start <= now && now <= start + engine::TimeSpan::FromHours(lead->KeepHours());

    const auto& travels = state_->Travels();
    const TravelMessage* travel = travels.Count() > 0 ? travels.begin()->value.get() : nullptr;
    const BookMessage* book = LearningBook();

    NPCActionMessage& leadAction = player_->NpcAction();
    if (!awake) {
        leadAction.SetActionState(NPCActionState::Sleeping);
    } else if (travel && now < travel->EndTime()) {
        if (travel->OutType() == GoOutType::Travel || travel->OutType() == GoOutType::Work) {
            leadAction.SetActionState(NPCActionState::BeOut);
        }
    } else if (book && now < book->EndTime()) {
        leadAction.SetActionState(NPCActionState::Learning);
    } else {
        leadAction.SetActionState(NPCActionState::Activing);
    }
    // The pet is awake exactly while the lead is asleep or out.
    const NPCActionState leadState = leadAction.ActionState();
    player_->PetAction().SetActionState(leadState == NPCActionState::Sleeping || leadState == NPCActionState::BeOut
                                            ? NPCActionState::Activing
                                            : NPCActionState::Sleeping);
    SavePlayer();
    SyncPlayer();
}

void LocalServerService::CheckUnlockInfo() {
    const std::optional<std::string>& lastTitle = player_->LastUnlockSection();
    if (!lastTitle || lastTitle->empty()) return;
    const SectionData* last = SectionRow(lastTitle);
    if (!last) return;
    using Setter = void (UnlockGameModelMessage::*)(const bool&);
    struct Unlock {
        Setter set;
        const char* title;
    };
    static constexpr std::array<Unlock, 4> kUnlocks = {{
        {&UnlockGameModelMessage::SetUnlockedPlay, Config::UnlockPlay},
        {&UnlockGameModelMessage::SetUnlockedWork, Config::UnlockWork},
        {&UnlockGameModelMessage::SetUnlockedTravel, Config::UnlockTravel},
        {&UnlockGameModelMessage::SetUnlockedLearn, Config::UnlockLearn},
    }};
    for (const Unlock& unlock : kUnlocks) {
        const SectionData* threshold = SectionRow(std::string(unlock.title));
        if (!threshold) continue;
        const bool reached = threshold->ChapterIndex() < last->ChapterIndex() ||
                             (threshold->ChapterIndex() == last->ChapterIndex() &&
                              last->SectionIndex() >= threshold->SectionIndex());
        // Never set back: a flag once reached stays.
        if (reached) (player_->UnlockGameModel().*unlock.set)(true);
    }
}

}  // namespace Vantor::Quillan
