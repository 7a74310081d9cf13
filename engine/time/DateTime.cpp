#include "engine/time/DateTime.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/text/Culture.h"
#include "engine/time/DateTimeFormat.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace {

constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int64_t DaysPer400Years = 146097;
constexpr int64_t DaysPer100Years = 36524;
constexpr int64_t DaysPer4Years = 1461;

const int* MonthTable(int year) { return DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365; }

int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;
};

DateParts PartsOf(int64_t ticks) {
    int64_t n = ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int64_t y100 = n / DaysPer100Years;
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * DaysPer100Years;
    const int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    DateParts parts{};
    parts.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    parts.dayOfYear = static_cast<int>(n) + 1;
    const int* table = MonthTable(parts.year);
    int month = 1;
    while (n >= table[month]) ++month;
    parts.month = month;
    parts.day = static_cast<int>(n - table[month - 1]) + 1;
    return parts;
}

int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
        throw ArgumentError("Year, month and day do not form a valid date");
    const int64_t days = DaysBeforeYear(year) + MonthTable(year)[month - 1] + day - 1;
    return days * TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw ArgumentError("Hour, minute, second and millisecond do not form a valid time of day");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

int64_t Clamp(int64_t ticks) { return ticks < 0 ? 0 : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks; }

bool InRange(int64_t ticks) { return ticks >= 0 && ticks <= DateTime::MaxTicks; }

// Reads the ISO-8601 forms listed in the header.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : text_(text) {}

    std::optional<DateTime> Read() {
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        int64_t fraction = 0;
        if (!Digits(4, year) || !Accept('-') || !Digits(2, month) || !Accept('-') || !Digits(2, day))
            return std::nullopt;
        if (!AtEnd() && (Peek() == 'T' || Peek() == ' ')) {
            ++pos_;
            if (!Digits(2, hour) || !Accept(':') || !Digits(2, minute)) return std::nullopt;
            if (Accept(':')) {
                if (!Digits(2, second)) return std::nullopt;
                if (Accept('.') && !Fraction(fraction)) return std::nullopt;
            }
        }
        if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) || hour > 23 ||
            minute > 59 || second > 59)
            return std::nullopt;
        const int64_t ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0) + fraction;
        if (AtEnd()) return DateTime(ticks, DateTimeKind::Unspecified);
        if (Accept('Z')) return AtEnd() ? std::optional(DateTime(ticks, DateTimeKind::Utc)) : std::nullopt;
        int64_t offset = 0;
        if (!Offset(offset) || !AtEnd()) return std::nullopt;
        // The instant may lie just outside the range (0001-01-01T00:00+08:00); the local reading
        // of it is what counts and is clamped.
        const int64_t utc = ticks - offset;
        const TimeSpan localOffset = WallClock::Current()->OffsetAtUtc(DateTime(Clamp(utc), DateTimeKind::Utc));
        return DateTime(Clamp(utc + localOffset.Ticks()), DateTimeKind::Local);
    }

private:
    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek() const { return text_[pos_]; }
    bool Accept(char c) {
        if (AtEnd() || Peek() != c) return false;
        ++pos_;
        return true;
    }
    bool Digits(int count, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i, ++pos_) {
            if (AtEnd() || Peek() < '0' || Peek() > '9') return false;
            value = value * 10 + (Peek() - '0');
        }
        return true;
    }
    bool Fraction(int64_t& ticks) {
        int digits = 0;
        ticks = 0;
        for (; !AtEnd() && Peek() >= '0' && Peek() <= '9'; ++pos_, ++digits)
            if (digits < 7) ticks = ticks * 10 + (Peek() - '0');
        for (int i = digits; i < 7; ++i) ticks *= 10;
        return digits > 0;
    }
    bool Offset(int64_t& ticks) {
        if (AtEnd() || (Peek() != '+' && Peek() != '-')) return false;
        const bool negative = text_[pos_++] == '-';
        int hours = 0, minutes = 0;
        if (!Digits(2, hours)) return false;
        if (!AtEnd()) {
            Accept(':');
            if (!Digits(2, minutes)) return false;
        }
        if (minutes > 59 || hours * 60 + minutes > 14 * 60) return false;
        ticks = (negative ? -1 : 1) * (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (!InRange(ticks)) throw ArgumentError("DateTime ticks out of range");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::UtcNow() { return WallClock::Current()->UtcNow(); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw ArgumentError("Year out of range");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentError("Month out of range");
    const int* table = MonthTable(year);
    return table[month] - table[month - 1];
}

int DateTime::Year() const { return PartsOf(ticks_).year; }
int DateTime::Month() const { return PartsOf(ticks_).month; }
int DateTime::Day() const { return PartsOf(ticks_).day; }
int DateTime::DayOfYear() const { return PartsOf(ticks_).dayOfYear; }

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{}); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(ticks_, ticks, &sum) || !InRange(sum))
        throw ArgumentError("The added or subtracted value results in an unrepresentable DateTime");
    return DateTime(sum, kind_, Unchecked{});
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return Add(TimeSpan::FromMilliseconds(milliseconds));
}
DateTime DateTime::AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
DateTime DateTime::AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
DateTime DateTime::AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
DateTime DateTime::AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw ArgumentError("Months out of range");
    const DateParts parts = PartsOf(ticks_);
    const int index = parts.year * 12 + (parts.month - 1) + months;  // months since year 0
    const int year = index / 12;
    const int month = index % 12 + 1;
    if (index < 0 || year < 1 || year > 9999)
        throw ArgumentError("The added or subtracted value results in an unrepresentable DateTime");
    const int day = std::min(parts.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_, Unchecked{});
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw ArgumentError("Years out of range");
    return AddMonths(years * 12);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const TimeSpan offset = WallClock::Current()->OffsetAtUtc(DateTime(ticks_, DateTimeKind::Utc, Unchecked{}));
    return DateTime(Clamp(ticks_ + offset.Ticks()), DateTimeKind::Local, Unchecked{});
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    const TimeSpan offset = WallClock::Current()->OffsetAtLocal(DateTime(ticks_, DateTimeKind::Local, Unchecked{}));
    return DateTime(Clamp(ticks_ - offset.Ticks()), DateTimeKind::Utc, Unchecked{});
}

std::string DateTime::ToString() const { return ToString("G", Culture::Invariant()); }

std::string DateTime::ToString(std::string_view format) const { return ToString(format, Culture::Invariant()); }

std::string DateTime::ToString(std::string_view format, const Culture& culture) const {
    std::string out;
    DateTimeFormat::Append(out, *this, format, culture);
    return out;
}

std::string DateTime::ToIsoString() const { return ToString("o"); }

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) { return IsoReader(text).Read(); }

DateTime DateTime::ParseIso(std::string_view text) {
    if (auto value = TryParseIso(text)) return *value;
    throw DecodeError("Not an ISO-8601 date-time: \"" + std::string(text.substr(0, 64)) + "\"");
}

}  // namespace engine
