#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/time/ScopedWallClock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

constexpr TimeSpan East8 = TimeSpan(8 * TimeSpan::TicksPerHour);
constexpr TimeSpan West5 = TimeSpan(-5 * TimeSpan::TicksPerHour);

TEST(DateTime, PartsOfKnownDates) {
    struct Case {
        int year, month, day;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    const Case cases[] = {
        {1, 1, 1, DayOfWeek::Monday, 1},          {1970, 1, 1, DayOfWeek::Thursday, 1},
        {2000, 3, 1, DayOfWeek::Wednesday, 61},   {2023, 12, 31, DayOfWeek::Sunday, 365},
        {2024, 2, 29, DayOfWeek::Thursday, 60},   {2024, 12, 31, DayOfWeek::Tuesday, 366},
        {2100, 3, 1, DayOfWeek::Monday, 60},      {9999, 12, 31, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        const DateTime date(c.year, c.month, c.day, 13, 45, 30, 250);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(date.Hour(), 13);
        EXPECT_EQ(date.Minute(), 45);
        EXPECT_EQ(date.Second(), 30);
        EXPECT_EQ(date.Millisecond(), 250);
        EXPECT_EQ(date.Date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::MaxValue.Ticks(), DateTime(9999, 12, 31).Ticks() + TimeSpan::TicksPerDay - 1);
    EXPECT_EQ(DateTime().Ticks(), 0);
    EXPECT_EQ(DateTime().Kind(), DateTimeKind::Unspecified);
}

TEST(DateTime, PartsAndConstructionAgreeOverTheWholeRange) {
    const int64_t lastDay = DateTime::MaxTicks / TimeSpan::TicksPerDay;
    for (int64_t day = 0; day <= lastDay; day += 13) {
        const DateTime date(day * TimeSpan::TicksPerDay);
        ASSERT_EQ(DateTime(date.Year(), date.Month(), date.Day()), date) << "day " << day;
    }
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    EXPECT_FALSE(DateTime::IsLeapYear(1));
    EXPECT_TRUE(DateTime::IsLeapYear(4));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
    EXPECT_THROW(DateTime::DaysInMonth(2024, 13), engine::ArgumentError);
    EXPECT_THROW(DateTime::IsLeapYear(0), engine::ArgumentError);
}

TEST(DateTime, InvalidPartsAreArgumentErrors) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
    };
    const Case cases[] = {
        {2023, 2, 29, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},
        {2024, 13, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},  {2024, 1, 0, 0, 0, 0, 0},
        {2024, 4, 31, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, -1, 0, 0, 0},
        {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000},
    };
    for (const Case& c : cases)
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond), engine::ArgumentError)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
    EXPECT_THROW(DateTime(-1), engine::ArgumentError);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), engine::ArgumentError);
}

TEST(DateTime, AddingKeepsKindAndClampsMonthEnds) {
    const DateTime start(2024, 1, 31, 8, 0, 0, DateTimeKind::Local);
    const DateTime leapDay(2024, 2, 29, DateTimeKind::Local);
    struct Case {
        DateTime result;
        DateTime expected;
    };
    const Case cases[] = {
        {start.AddMonths(1), DateTime(2024, 2, 29, 8, 0, 0)},
        {start.AddMonths(13), DateTime(2025, 2, 28, 8, 0, 0)},
        {start.AddMonths(-2), DateTime(2023, 11, 30, 8, 0, 0)},
        {start.AddMonths(-13), DateTime(2022, 12, 31, 8, 0, 0)},
        {leapDay.AddYears(1), DateTime(2025, 2, 28)},
        {leapDay.AddYears(-4), DateTime(2020, 2, 29)},
        {start.AddDays(1.5), DateTime(2024, 2, 1, 20, 0, 0)},
        {start.AddDays(-31), DateTime(2023, 12, 31, 8, 0, 0)},
        {start.AddHours(17.5), DateTime(2024, 2, 1, 1, 30, 0)},
        {start.AddMinutes(-90), DateTime(2024, 1, 31, 6, 30, 0)},
        {start.AddSeconds(3661), DateTime(2024, 1, 31, 9, 1, 1)},
        {start.AddMilliseconds(1.5), DateTime(start.Ticks() + 15'000)},
        {start.AddTicks(-1), DateTime(2024, 1, 31, 7, 59, 59).AddTicks(9'999'999)},
        {start + TimeSpan(1, 0, 0), DateTime(2024, 1, 31, 9, 0, 0)},
        {start - TimeSpan(1, 0, 0, 0), DateTime(2024, 1, 30, 8, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.result.ToIsoString() << " expected " << c.expected.ToIsoString();
        EXPECT_EQ(c.result.Kind(), DateTimeKind::Local) << c.result.ToIsoString();
    }
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), engine::ArgumentError);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), engine::ArgumentError);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), engine::ArgumentError);
    EXPECT_THROW(DateTime(1, 1, 1).AddYears(-1), engine::ArgumentError);
    EXPECT_THROW(start.AddDays(1e300), engine::ArgumentError);
}

TEST(DateTime, ComparisonAndSubtractionIgnoreKind) {
    const DateTime local(2024, 3, 5, 10, 0, 0, DateTimeKind::Local);
    const DateTime unspecified(2024, 3, 5, 10, 0, 0);
    EXPECT_EQ(local, unspecified);
    EXPECT_EQ(local - DateTime(2024, 3, 4, 9, 30, 0, DateTimeKind::Utc), TimeSpan(1, 0, 30, 0));
    EXPECT_EQ(DateTime(2024, 3, 4) - local, TimeSpan(-1, -10, 0, 0));
    EXPECT_LT(DateTime(2024, 3, 4), local);
    EXPECT_GT(DateTime::MaxValue, local);
}

TEST(DateTime, KindConversionsRoundTripInTwoZones) {
    const DateTime utc(2024, 3, 5, 20, 30, 0, DateTimeKind::Utc);
    struct Case {
        TimeSpan offset;
        DateTime local;  // utc read in that zone
    };
    const Case cases[] = {
        {East8, DateTime(2024, 3, 6, 4, 30, 0)},
        {West5, DateTime(2024, 3, 5, 15, 30, 0)},
    };
    for (const Case& c : cases) {
        engine::ScopedWallClock clock(utc, c.offset);
        const DateTime local = utc.ToLocalTime();
        EXPECT_EQ(local, c.local);
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ToUniversalTime(), utc);
        EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(local.ToLocalTime(), local);
        EXPECT_EQ(utc.ToUniversalTime(), utc);
        // Unspecified is taken as universal by ToLocalTime and as local by ToUniversalTime.
        const DateTime unspecified = DateTime::SpecifyKind(utc, DateTimeKind::Unspecified);
        EXPECT_EQ(unspecified.ToLocalTime(), c.local);
        EXPECT_EQ(DateTime::SpecifyKind(c.local, DateTimeKind::Unspecified).ToUniversalTime(), utc);
    }
    {
        engine::ScopedWallClock clock(utc, East8);
        EXPECT_EQ(DateTime::MaxValue.ToLocalTime().Ticks(), DateTime::MaxTicks);
        EXPECT_EQ(DateTime::MinValue.ToUniversalTime().Ticks(), 0);
    }
}

TEST(DateTime, NowReadsTheInstalledClock) {
    engine::ScopedWallClock clock(DateTime(2024, 3, 5, 23, 30, 0, DateTimeKind::Local), East8);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 5, 15, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 5, 23, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    clock.Advance(TimeSpan(1, 0, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 6));
    clock.SetOffset(West5);  // same instant, another zone
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 5, 11, 30, 0));
}

TEST(DateTime, IsoTextRoundTripsEveryKindInTwoZones) {
    struct Case {
        TimeSpan offset;
        DateTime value;
        const char* text;
    };
    const int64_t fraction = 1'234'567;
    const Case cases[] = {
        {East8, DateTime(2024, 3, 5, 10, 0, 0).AddTicks(fraction), "2024-03-05T10:00:00.1234567"},
        {East8, DateTime(2024, 3, 5, 10, 0, 0, DateTimeKind::Utc), "2024-03-05T10:00:00.0000000Z"},
        {East8, DateTime(2024, 3, 5, 10, 0, 0, DateTimeKind::Local), "2024-03-05T10:00:00.0000000+08:00"},
        {West5, DateTime(2024, 3, 5, 10, 0, 0, DateTimeKind::Local), "2024-03-05T10:00:00.0000000-05:00"},
        {West5, DateTime(), "0001-01-01T00:00:00.0000000"},
        {East8, DateTime(0, DateTimeKind::Local), "0001-01-01T00:00:00.0000000+08:00"},
        {West5, DateTime(DateTime::MaxTicks, DateTimeKind::Local), "9999-12-31T23:59:59.9999999-05:00"},
    };
    for (const Case& c : cases) {
        engine::ScopedWallClock clock(DateTime(2024, 1, 1), c.offset);
        EXPECT_EQ(c.value.ToIsoString(), c.text);
        const DateTime back = DateTime::ParseIso(c.text);
        EXPECT_EQ(back.Ticks(), c.value.Ticks()) << c.text;
        EXPECT_EQ(back.Kind(), c.value.Kind()) << c.text;
    }
}

TEST(DateTime, LocalTextFromAnotherZoneKeepsTheInstant) {
    engine::ScopedWallClock clock(DateTime(2024, 1, 1), West5);
    const DateTime read = DateTime::ParseIso("2024-03-05T10:00:00+08:00");
    EXPECT_EQ(read, DateTime(2024, 3, 4, 21, 0, 0));
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read.ToUniversalTime(), DateTime(2024, 3, 5, 2, 0, 0));
}

TEST(DateTime, IsoParseAcceptsShortFormsAndRefusesBadText) {
    engine::ScopedWallClock clock(DateTime(2024, 1, 1), East8);
    struct Accepted {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    };
    const Accepted accepted[] = {
        {"2024-03-05", DateTime(2024, 3, 5), DateTimeKind::Unspecified},
        {"2024-03-05T10:07", DateTime(2024, 3, 5, 10, 7, 0), DateTimeKind::Unspecified},
        {"2024-03-05 10:07:09", DateTime(2024, 3, 5, 10, 7, 9), DateTimeKind::Unspecified},
        {"2024-03-05T10:07:09.5Z", DateTime(2024, 3, 5, 10, 7, 9, 500), DateTimeKind::Utc},
        {"2024-03-05T10:07:09.123456789", DateTime(2024, 3, 5, 10, 7, 9).AddTicks(1'234'567),
         DateTimeKind::Unspecified},
        {"2024-03-05T10:00:00+0100", DateTime(2024, 3, 5, 17, 0, 0), DateTimeKind::Local},
        {"2024-03-05T10:00:00-01", DateTime(2024, 3, 5, 19, 0, 0), DateTimeKind::Local},
    };
    for (const Accepted& a : accepted) {
        const std::optional<DateTime> read = DateTime::TryParseIso(a.text);
        ASSERT_TRUE(read) << a.text;
        EXPECT_EQ(*read, a.expected) << a.text;
        EXPECT_EQ(read->Kind(), a.kind) << a.text;
    }
    const char* refused[] = {
        "",
        "2024-3-5",
        "2024-02-30",
        "0000-01-01",
        "2024-03-05T24:00:00",
        "2024-03-05T10:60:00",
        "2024-03-05T10:00:00.",
        "2024-03-05T10:00:00+15:00",
        "2024-03-05T10:00:00+08:",
        "2024-03-05T10:00:00Zjunk",
        "2024-03-05T10",
        "03/05/2024",
    };
    for (const char* text : refused) EXPECT_FALSE(DateTime::TryParseIso(text)) << text;
    EXPECT_THROW(DateTime::ParseIso("tomorrow"), engine::DecodeError);
}

}  // namespace
