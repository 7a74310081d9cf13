#include "framework/time/TimeUtility.h"

#include <atomic>

#include "engine/core/Error.h"

namespace Vantor {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

std::atomic<int64_t> oneDayTicks{TimeSpan::TicksPerDay};

int64_t Slot(DateTime date, int64_t day) { return date.Ticks() / day; }

}  // namespace

TimeSpan TimeUtility::OneDay() { return TimeSpan(oneDayTicks.load(std::memory_order_relaxed)); }

void TimeUtility::SetOneDay(TimeSpan oneDay) {
    if (oneDay <= TimeSpan::Zero) throw engine::ArgumentError("OneDay must be longer than zero");
    oneDayTicks.store(oneDay.Ticks(), std::memory_order_relaxed);
}

void TimeUtility::ResetOneDay() { oneDayTicks.store(TimeSpan::TicksPerDay, std::memory_order_relaxed); }

DateTime TimeUtility::Now() { return DateTime::Now(); }

uint32_t TimeUtility::UnixNow() {
    const int64_t seconds = (DateTime::UtcNow().Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Keeps the low 32 bits, so the unsigned count stays right past 2038.
    return static_cast<uint32_t>(static_cast<int32_t>(seconds));
}

// Comparing slot numbers is the same as start <= rhs < start + day, without overflowing start + day.
bool TimeUtility::IsSameDay(DateTime lhs, DateTime rhs) {
    const int64_t day = OneDay().Ticks();
    return Slot(rhs, day) == Slot(lhs, day);
}

bool TimeUtility::IsNextDay(DateTime lhs, DateTime rhs) {
    const int64_t day = OneDay().Ticks();
    return Slot(rhs, day) == Slot(lhs, day) + 1;
}

bool TimeUtility::IsSameDayTimeSpan(DateTime lhs, DateTime rhs) { return lhs.Date() == rhs.Date(); }

bool TimeUtility::IsSameNPCTimeRange(DateTime lhs, DateTime rhs, DateTime appear, float keepHour) {
    const DateTime start = DateTime::SpecifyKind(
        rhs.Date() + TimeSpan(appear.Hour(), appear.Minute(), appear.Second()), DateTimeKind::Unspecified);
    if (!(lhs < rhs)) return false;
    if (!((lhs - start).TotalHours() < keepHour)) return false;
    return (rhs - start).TotalHours() < keepHour;
}

int32_t TimeUtility::DaysSpan(DateTime start, DateTime end) {
    return static_cast<int32_t>(end.Ticks() / TimeSpan::TicksPerDay - start.Ticks() / TimeSpan::TicksPerDay);
}

DateTime TimeUtility::CeilToMidNight(DateTime dateTime) {
    const int64_t day = OneDay().Ticks();
    const int64_t ticks = dateTime.Ticks();
    // Written so as not to overflow for a OneDay near the largest span.
    const int64_t ceiled = ticks % day == 0 ? ticks : (ticks / day + 1) * day;
    return DateTime(ceiled, DateTimeKind::Unspecified);
}

DateTime TimeUtility::CeilToDayOfWeek(DateTime dateTime, engine::DayOfWeek dayOfWeek) {
    const DateTime midnight = CeilToMidNight(dateTime);
    int days = static_cast<int>(dayOfWeek) - static_cast<int>(midnight.DayOfWeek());
    if (days < 0) days += 7;
    return midnight.AddMinutes(days * OneDay().TotalMinutes());
}

DateTime TimeUtility::AtTimeOfDay(DateTime day, DateTime timeOfDay) {
    return day.Date() + TimeSpan(timeOfDay.Hour(), timeOfDay.Minute(), timeOfDay.Second());
}

DateTime TimeUtility::TruncateMillisecond(DateTime date) {
    return DateTime(date.Ticks() - date.Ticks() % TimeSpan::TicksPerSecond, date.Kind());
}

}  // namespace Vantor
