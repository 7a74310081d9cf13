#include "framework/time/TimeUtility.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/time/ScopedWallClock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;
using Vantor::TimeUtility;

constexpr TimeSpan Day{TimeSpan::TicksPerDay};
constexpr TimeSpan Hour{TimeSpan::TicksPerHour};

// 2024-03-04 is a Monday.
DateTime At(int day, int hour, int minute = 0, int second = 0, DateTimeKind kind = DateTimeKind::Local) {
    return DateTime(2024, 3, day, hour, minute, second, kind);
}

class TimeUtilityTest : public ::testing::Test {
protected:
    void TearDown() override { TimeUtility::ResetOneDay(); }
};

TEST_F(TimeUtilityTest, DaySlots) {
    struct Case {
        const char* name;
        TimeSpan oneDay;
        DateTime lhs, rhs;
        bool sameDay, nextDay;
    };
    const Case cases[] = {
        {"last second and next midnight", Day, At(4, 23, 59, 59), At(5, 0), false, true},
        {"midnight and last second", Day, At(4, 0), At(4, 23, 59, 59), true, false},
        {"two days on", Day, At(4, 12), At(6, 0), false, false},
        {"rhs earlier", Day, At(5, 1), At(4, 23), false, false},
        {"kinds do not matter", Day, At(4, 1, 0, 0, DateTimeKind::Utc), At(4, 2), true, false},
        {"hour slot", Hour, At(4, 10), At(4, 10, 59, 59), true, false},
        {"next hour slot", Hour, At(4, 10, 30), At(4, 11, 10), false, true},
        {"same hour a day apart", Hour, At(4, 10), At(5, 10), false, false},
    };
    for (const Case& c : cases) {
        TimeUtility::SetOneDay(c.oneDay);
        EXPECT_EQ(TimeUtility::IsSameDay(c.lhs, c.rhs), c.sameDay) << c.name;
        EXPECT_EQ(TimeUtility::IsNextDay(c.lhs, c.rhs), c.nextDay) << c.name;
    }
}

TEST_F(TimeUtilityTest, CalendarDaysIgnoreOneDay) {
    TimeUtility::SetOneDay(Hour);
    EXPECT_TRUE(TimeUtility::IsSameDayTimeSpan(At(4, 1), At(4, 23)));
    EXPECT_FALSE(TimeUtility::IsSameDayTimeSpan(At(4, 23, 59, 59), At(5, 0)));

    struct Case {
        DateTime start, end;
        int days;
    };
    const Case spans[] = {
        {At(4, 23), At(5, 1), 1},
        {At(5, 1), At(4, 23), -1},
        {At(4, 0), At(4, 23, 59, 59), 0},
        {At(4, 12), At(11, 11), 7},
        {DateTime(1, 1, 1), DateTime(9999, 12, 31), 3'652'058},
    };
    for (const Case& c : spans)
        EXPECT_EQ(TimeUtility::DaysSpan(c.start, c.end), c.days) << c.start.ToString() << " .. " << c.end.ToString();
}

TEST_F(TimeUtilityTest, CeilingToBoundaries) {
    struct Case {
        const char* name;
        TimeSpan oneDay;
        DateTime input;
        DateTime midnight;  // CeilToMidNight
        DayOfWeek weekday;
        DateTime onWeekday;  // CeilToDayOfWeek with weekday
    };
    const DateTime unspecifiedMonday = At(4, 0, 0, 0, DateTimeKind::Unspecified);
    const DateTime tuesday = At(5, 0, 0, 0, DateTimeKind::Unspecified);
    const DateTime nextMonday = At(11, 0, 0, 0, DateTimeKind::Unspecified);
    const Case cases[] = {
        {"already midnight", Day, At(4, 0), unspecifiedMonday, DayOfWeek::Monday, unspecifiedMonday},
        {"one second past", Day, At(4, 0, 0, 1), tuesday, DayOfWeek::Tuesday, tuesday},
        {"Monday morning, Monday", Day, At(4, 10), tuesday, DayOfWeek::Monday, nextMonday},
        {"Sunday night, Monday", Day, At(3, 23), unspecifiedMonday, DayOfWeek::Monday, unspecifiedMonday},
        {"Monday morning, Saturday", Day, At(4, 10), tuesday, DayOfWeek::Saturday, At(9, 0, 0, 0, DateTimeKind::Unspecified)},
        {"hour slots", Hour, At(4, 10, 0, 1), At(4, 11, 0, 0, DateTimeKind::Unspecified), DayOfWeek::Monday,
         At(4, 11, 0, 0, DateTimeKind::Unspecified)},
    };
    for (const Case& c : cases) {
        TimeUtility::SetOneDay(c.oneDay);
        const DateTime midnight = TimeUtility::CeilToMidNight(c.input);
        EXPECT_EQ(midnight, c.midnight) << c.name;
        EXPECT_EQ(midnight.Kind(), DateTimeKind::Unspecified) << c.name;
        const DateTime onWeekday = TimeUtility::CeilToDayOfWeek(c.input, c.weekday);
        EXPECT_EQ(onWeekday, c.onWeekday) << c.name << ": " << onWeekday.ToString();
        EXPECT_EQ(onWeekday.DayOfWeek(), c.weekday) << c.name;
    }
}

TEST_F(TimeUtilityTest, OneDayOfZeroOrLessIsRefused) {
    TimeUtility::SetOneDay(Hour);
    for (const TimeSpan refused : {TimeSpan::Zero, TimeSpan(-1), -Day, TimeSpan::MinValue}) {
        EXPECT_THROW(TimeUtility::SetOneDay(refused), engine::ArgumentError);
        EXPECT_EQ(TimeUtility::OneDay(), Hour);
    }
    TimeUtility::ResetOneDay();
    EXPECT_EQ(TimeUtility::OneDay(), Day);
}

TEST_F(TimeUtilityTest, HugeOneDayPutsEverythingInTheFirstSlot) {
    TimeUtility::SetOneDay(TimeSpan::MaxValue);
    EXPECT_TRUE(TimeUtility::IsSameDay(DateTime::MinValue, DateTime::MaxValue));
    EXPECT_FALSE(TimeUtility::IsNextDay(DateTime::MinValue, DateTime::MaxValue));
    EXPECT_EQ(TimeUtility::CeilToMidNight(DateTime::MinValue), DateTime::MinValue);
    EXPECT_THROW(TimeUtility::CeilToMidNight(At(4, 0)), engine::ArgumentError);
}

TEST_F(TimeUtilityTest, CompanionVisitWindow) {
    struct Case {
        const char* name;
        DateTime lhs, rhs;
        bool sameVisit;
    };
    // The companion comes at 20:00 and stays two hours.
    const DateTime appear = DateTime(2020, 1, 1, 20, 0, 0);
    const Case cases[] = {
        {"both inside", At(4, 20, 30), At(4, 21, 30), true},
        {"rhs after the end", At(4, 20, 30), At(4, 22, 30), false},
        {"rhs at the end", At(4, 20, 30), At(4, 22), false},
        {"lhs after rhs", At(4, 21, 30), At(4, 20, 30), false},
        {"same moment", At(4, 21), At(4, 21), false},
        {"yesterday's visit", At(3, 20, 30), At(4, 20, 30), true},
        // No lower bound: two moments before the day's start count as one visit.
        {"both before the start", At(4, 9), At(4, 19, 59, 59), true},
        {"before the start, across midnight", At(3, 23, 30), At(4, 0, 30), true},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeUtility::IsSameNPCTimeRange(c.lhs, c.rhs, appear, 2.0f), c.sameVisit) << c.name;

    // A visit from 22:00 that lasts four hours runs past midnight; its small hours are measured
    // against the window that opens on their own date, so they still pass.
    const DateTime late = DateTime(2020, 1, 1, 22, 0, 0);
    EXPECT_TRUE(TimeUtility::IsSameNPCTimeRange(At(4, 22, 30), At(4, 23, 30), late, 4.0f));
    EXPECT_TRUE(TimeUtility::IsSameNPCTimeRange(At(4, 23, 30), At(5, 1, 30), late, 4.0f));
}

TEST_F(TimeUtilityTest, NowAndUnixNowReadTheInstalledClock) {
    engine::ScopedWallClock clock(DateTime(2024, 3, 5, 8, 0, 0, DateTimeKind::Local), TimeSpan(8, 0, 0));
    EXPECT_EQ(TimeUtility::Now(), DateTime(2024, 3, 5, 8, 0, 0));
    EXPECT_EQ(TimeUtility::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(TimeUtility::UnixNow(), 1'709'596'800u);

    struct Case {
        DateTime utc;
        uint32_t seconds;
    };
    const Case cases[] = {
        {DateTime(1970, 1, 1, 0, 0, 0, 999, DateTimeKind::Utc), 0u},
        {DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc), 0xFFFF'FFFFu},
        {DateTime(2038, 1, 19, 3, 14, 8, DateTimeKind::Utc), 0x8000'0000u},
        {DateTime(2040, 1, 1, 0, 0, 0, DateTimeKind::Utc), 2'208'988'800u},
    };
    for (const Case& c : cases) {
        clock.SetNow(c.utc);
        EXPECT_EQ(TimeUtility::UnixNow(), c.seconds) << c.utc.ToIsoString();
    }
}

TEST_F(TimeUtilityTest, TruncateMillisecondKeepsKind) {
    const DateTime date = DateTime(2024, 3, 4, 10, 0, 5, 999, DateTimeKind::Utc).AddTicks(9);
    const DateTime truncated = TimeUtility::TruncateMillisecond(date);
    EXPECT_EQ(truncated, DateTime(2024, 3, 4, 10, 0, 5));
    EXPECT_EQ(truncated.Kind(), DateTimeKind::Utc);
}

}  // namespace
