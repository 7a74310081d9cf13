#pragma once
// A calendar date and time of day: 100-nanosecond ticks since 0001-01-01 00:00 (proleptic
// Gregorian) and a kind saying whether the clock reading is local, universal or unspecified.
//
// The kind only matters to the conversions (ToLocalTime, ToUniversalTime, the "K" and "z" text
// parts); comparison, equality and subtraction look at the ticks alone, so 10:00 local equals
// 10:00 unspecified. Now, UtcNow and Today read the installed wall clock (WallClock.h), which also
// supplies the local time zone.
//
// Invalid parts and results outside 0001-01-01 .. 9999-12-31 are argument errors. ISO-8601 text:
// ToIsoString writes the round-trip form "2024-03-05T10:00:00.0000000+08:00" (no suffix for
// unspecified, "Z" for universal); ParseIso reads it and the shorter ISO forms.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TypeBuilder.h"
#include "engine/time/TimeSpan.h"

namespace engine {

struct Culture;

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : uint8_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    // 1970-01-01 00:00.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;

    // 0001-01-01 00:00, unspecified: the zero date-time.
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();     // local
    static DateTime UtcNow();  // universal
    static DateTime Today();   // local midnight of Now

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind, Unchecked{}); }

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;  // 1 .. 366
    DateTime Date() const;  // midnight of the same day, kind kept
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Each keeps the kind. The fractional ones round to the nearest tick. AddMonths and AddYears
    // clamp the day to the target month's length (Jan 31 + 1 month = Feb 28 or 29).
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Unspecified counts as universal for ToLocalTime and as local for ToUniversalTime. A result
    // beyond the range is clamped to MinValue / MaxValue (of the new kind).
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    // The general form "G" of the invariant culture: "03/05/2024 10:00:00".
    std::string ToString() const;
    // Standard ("d", "G", "o", "s", ...) or custom ("yyyy-MM-dd HH:mm:ss") format; never throws.
    std::string ToString(std::string_view format) const;
    std::string ToString(std::string_view format, const Culture& culture) const;

    // "yyyy-MM-ddTHH:mm:ss.fffffff" plus "Z" (universal) or the local offset "+08:00" (local).
    std::string ToIsoString() const;
    // "yyyy-MM-dd", "yyyy-MM-ddTHH:mm[:ss[.f...]]" with an optional "Z" or "+hh:mm" / "-hh:mm"
    // ("+hhmm", "+hh"). No suffix reads as unspecified, "Z" as universal, an offset as the same
    // instant in local time (kind local). More than seven fraction digits are cut.
    static std::optional<DateTime> TryParseIso(std::string_view text);
    // As TryParseIso; failure is a DecodeError.
    static DateTime ParseIso(std::string_view text);

private:
    struct Unchecked {};
    constexpr DateTime(int64_t ticks, DateTimeKind kind, Unchecked) : ticks_(ticks), kind_(kind) {}

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, DateTime::Unchecked{}};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, DateTime::Unchecked{}};

// Scene fields and value converters read a date-time from its ISO text.
ENGINE_VALUE_TYPE(DateTime, &DateTime::TryParseIso)

}  // namespace engine
