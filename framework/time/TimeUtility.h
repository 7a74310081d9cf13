#pragma once
// Day arithmetic on the device's local clock: the daily reset at midnight, the hours a companion
// stays, countdowns to the next reset. "Now" is read from the installed wall clock
// (engine/time/WallClock.h), so tests set it.
//
// The day-slot functions (IsSameDay, IsNextDay, CeilToMidNight, CeilToDayOfWeek) cut the raw tick
// count into slots of OneDay, so local dates are cut at local midnight and a shorter OneDay makes
// faster test days. The others always count calendar days.

#include <cstdint>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace Vantor {

class TimeUtility {
public:
    // One day unless set otherwise.
    static engine::TimeSpan OneDay();
    // A span of zero or less is an argument error: the day slots divide by it.
    static void SetOneDay(engine::TimeSpan oneDay);
    static void ResetOneDay();

    // The local date and time.
    static engine::DateTime Now();
    // Whole seconds since 1970-01-01 00:00 universal time, in 32 bits.
    static uint32_t UnixNow();

    // Both in the same OneDay slot.
    static bool IsSameDay(engine::DateTime lhs, engine::DateTime rhs);
    // rhs in the slot right after lhs's.
    static bool IsNextDay(engine::DateTime lhs, engine::DateTime rhs);
    // The same calendar date, whatever OneDay is.
    static bool IsSameDayTimeSpan(engine::DateTime lhs, engine::DateTime rhs);
    // Whether lhs and then rhs fall in one visit of a companion that comes daily at appear's time
    // of day and stays keepHour hours, the visit being the one that starts on rhs's date. lhs must
    // come before rhs. There is no lower bound: two moments before that day's start also pass.
    static bool IsSameNPCTimeRange(engine::DateTime lhs, engine::DateTime rhs, engine::DateTime appear,
                                   float keepHour);

    // Midnights crossed from start to end (negative when end is earlier), whatever OneDay is.
    static int32_t DaysSpan(engine::DateTime start, engine::DateTime end);

    // The next slot boundary, or the value itself when it is one; kind unspecified.
    static engine::DateTime CeilToMidNight(engine::DateTime dateTime);
    // The first slot boundary at or after dateTime that falls on dayOfWeek; kind unspecified.
    static engine::DateTime CeilToDayOfWeek(engine::DateTime dateTime, engine::DayOfWeek dayOfWeek);
    // day's date at timeOfDay's hour, minute and second (its date and fraction of a second left out).
    static engine::DateTime AtTimeOfDay(engine::DateTime day, engine::DateTime timeOfDay);
    // The same moment without its fraction of a second; kind kept.
    static engine::DateTime TruncateMillisecond(engine::DateTime date);
};

}  // namespace Vantor
