// The daily chats: greeting, weather, congratulation, entering and coming back to the game, and
// the weather they talk about. The screens ask for each companion's greeting, weather and
// congratulation in turn, each after the flag of the one before is set, so a day with nothing of
// a kind to say still sets that kind's flag.

#include <array>
#include <string>
#include <string_view>

#include "engine/text/Format.h"
#include "framework/time/Calendar.h"
#include "framework/time/TimeUtility.h"
#include "services/server/LocalServerService.h"
#include "services/server/WeightedPick.h"

namespace Vantor::Quillan {
namespace {

using Ranges = engine::List<std::shared_ptr<DateTimeRange>>;

// Whether now lies in one of the ranges' times of day, both ends included.
bool InTime(const Ranges* ranges, engine::DateTime now) {
    if (!ranges) return false;
    for (const std::shared_ptr<DateTimeRange>& range : *ranges) {
        if (!range) continue;
        if (TimeUtility::AtTimeOfDay(now, range->Start()) <= now && now <= TimeUtility::AtTimeOfDay(now, range->End())) {
            return true;
        }
    }
    return false;
}

// The first instant of that month and day in the year; none when the year lacks the day (29
// February).
std::optional<engine::DateTime> DayInYear(int year, engine::DateTime monthAndDay) {
    if (monthAndDay.Day() > engine::DateTime::DaysInMonth(year, monthAndDay.Month())) return std::nullopt;
    return engine::DateTime(year, monthAndDay.Month(), monthAndDay.Day());
}

// Whether now lies in one of the ranges' days of the year: from the first instant of the start
// day to the first instant of the end day, which the weather rows are written for. A range that
// ends on 31 December covers that whole day, since no later day of the year could close it.
bool InDate(const Ranges* ranges, engine::DateTime now) {
    if (!ranges) return false;
    for (const std::shared_ptr<DateTimeRange>& range : *ranges) {
        if (!range) continue;
        const std::optional<engine::DateTime> start = DayInYear(now.Year(), range->Start());
        std::optional<engine::DateTime> end = DayInYear(now.Year(), range->End());
        if (!start || !end) continue;
        if (end->Month() == 12 && end->Day() == 31) *end += engine::TimeSpan(engine::TimeSpan::TicksPerDay - 1);
        if (*start <= now && now <= *end) return true;
    }
    return false;
}

bool IsWeekend(engine::DateTime now) {
    const engine::DayOfWeek day = now.DayOfWeek();
    return day == engine::DayOfWeek::Saturday || day == engine::DayOfWeek::Sunday;
}

// "{month}月{day}日" of the second and third parts of a birthday written "year/month/day" as
// they are written there; none when it has fewer parts.
std::optional<std::string> BirthdayText(std::string_view birthday) {
    std::array<std::string_view, 3> parts;
    for (size_t part = 0; part < parts.size(); ++part) {
        const size_t slash = birthday.find('/');
        if (slash == std::string_view::npos && part < parts.size() - 1) return std::nullopt;
        parts[part] = birthday.substr(0, slash);
        birthday = slash == std::string_view::npos ? std::string_view() : birthday.substr(slash + 1);
    }
    return engine::Format("{0}月{1}日", parts[1], parts[2]);
}

// A calendar text of a row against today's; an empty one (a day the lunar table lacks) matches
// nothing.
bool SameDay(const std::optional<std::string>& rowDay, const std::string& today) {
    return !today.empty() && rowDay == today;
}

}  // namespace

NPCActionMessage* LocalServerService::ActionOf(ENPCType npc) {
    switch (npc) {
        case ENPCType::Lead: return &player_->NpcAction();
        case ENPCType::Pet: return &player_->PetAction();
        default: return nullptr;
    }
}

void LocalServerService::SaveWeather(const std::string& weather) {
    player_->SetWeather(weather);
    SavePlayer();
    SyncPlayer();
}

void LocalServerService::LoadDailyChat(ENPCType npcType, DailyChatType chatType) {
    NPCActionMessage* record = ActionOf(npcType);
    if (!record) return;
    const engine::DateTime now = TimeUtility::Now();
    switch (chatType) {
        case DailyChatType::Greet: LoadGreetChat(*record, npcType, now); return;
        case DailyChatType::Weather: LoadWeatherChat(*record, npcType, now); return;
        case DailyChatType::Congratulate: LoadCongratulateChat(*record, now); return;
        case DailyChatType::EnterGame: LoadEnterGameChat(npcType, now); return;
        case DailyChatType::BackGame: LoadBackGameChat(npcType); return;
    }
}

void LocalServerService::MarkDay(NPCActionMessage& record, DailyFlag flag) {
    (record.*flag)(true);
    SavePlayer();
    SyncPlayer();
}

void LocalServerService::StartDailyChat(const std::optional<std::string>& title, ENPCType speaker,
                                        NPCActionMessage* record, DailyFlag flag, std::string_view missingFile) {
    const Node* first = ChatStartOf(title);
    if (!first) {
        logger.Error(missingFile, title.value_or(""));
        return;
    }
    if (record) (record->*flag)(true);
    StartChat(*first, speaker, true);
}

void LocalServerService::LoadGreetChat(NPCActionMessage& record, ENPCType npc, engine::DateTime now) {
    const std::optional<std::string> chapter = CurrentChapter();
    const EWeek week = IsWeekend(now) ? EWeek::Weekend : EWeek::WeekDays;
    const GreetChatData* row = WeightedPick::Choose(
        gameData_->GreetChatList(),
        [&](const GreetChatData& r) {
            return r.NpcType() == npc && InTime(r.TimeRange(), now) && r.ChapterTitle() == chapter && r.Week() == week;
        },
        Random());
    if (!row) {
        MarkDay(record, &NPCActionMessage::SetIsGreetChat);
        return;
    }
    const Node* first = ChatStartOf(row->Title());
    if (!first) {
        LoggerChatError(engine::Format("ChatFile [{0}] Not Found!", row->Title().value_or("")));
        return;
    }
    record.SetIsGreetChat(true);
    StartChat(*first, row->NpcType(), true);
}

void LocalServerService::LoadWeatherChat(NPCActionMessage& record, ENPCType npc, engine::DateTime now) {
    std::string weather;
    for (const WeatherInfoData* info : gameData_->WeatherInfoList()) {
        if (info->WeatherName() == player_->Weather()) {
            weather = info->Weather().value_or("");
            break;
        }
    }
    const auto* chats = weather.empty() ? nullptr : gameData_->WeatherChatDic().Find(weather);
    const WeatherChatData* row =
        chats ? WeightedPick::Choose(
                    *chats,
                    [&](const WeatherChatData& r) {
                        return r.NpcType() == npc && InTime(r.TimeRange(), now) && InDate(r.DayRange(), now);
                    },
                    Random())
              : nullptr;
    if (!row) {
        MarkDay(record, &NPCActionMessage::SetIsWeatherChat);
        return;
    }
    StartDailyChat(row->Title(), row->NpcType(), &record, &NPCActionMessage::SetIsWeatherChat, "WeatherChat No {0}");
}

// Whichever companion asks, the row's companion speaks, and the asking one's flag is set.
void LocalServerService::LoadCongratulateChat(NPCActionMessage& record, engine::DateTime now) {
    const std::string lunar = Calendar::GetSingleLunarCalendar(now);
    const std::string solar = engine::Format("{0}月{1}日", now.Month(), now.Day());
    const bool birthday = BirthdayText(player_->Birthday().value_or("")) == solar;
    const CongratulateChatData* row = WeightedPick::Choose(
        gameData_->CongratulateChatList(),
        [&](const CongratulateChatData& r) {
            // On the birthday the festivals wait.
            if (birthday) return r.CongratuType() == CongratulateType::Birthday;
            return r.CongratuType() == CongratulateType::Festival &&
                   (SameDay(r.LunarCalendar(), lunar) || SameDay(r.SolaCalendar(), solar));
        },
        Random());
    if (!row) {
        MarkDay(record, &NPCActionMessage::SetIsCongratulateChat);
        return;
    }
    StartDailyChat(row->Title(), row->NpcType(), &record, &NPCActionMessage::SetIsCongratulateChat, "CongratulateChat No {0}");
}

void LocalServerService::LoadEnterGameChat(ENPCType npc, engine::DateTime now) {
    const std::optional<std::string> chapter = CurrentChapter();
    // The pet's welcomes fit at any hour and in any chapter.
    const EnterGameChatData* row = WeightedPick::Choose(
        gameData_->EnterGameChatList(),
        [&](const EnterGameChatData& r) {
            return r.NpcType() == npc &&
                   (npc == ENPCType::Pet || (InTime(r.TimeRange(), now) && r.ChapterTitle() == chapter));
        },
        Random());
    if (row) StartDailyChat(row->Title(), row->NpcType(), nullptr, nullptr, "EnterGameChat No {0}");
}

void LocalServerService::LoadBackGameChat(ENPCType npc) {
    const BackGameChatData* row = WeightedPick::Choose(
        gameData_->BackGameChatList(), [&](const BackGameChatData& r) { return r.NpcType() == npc; }, Random());
    if (row) StartDailyChat(row->Title(), row->NpcType(), nullptr, nullptr, "BackGame No {0}");
}

}  // namespace Vantor::Quillan
