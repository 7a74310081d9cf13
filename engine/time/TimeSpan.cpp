#include "engine/time/TimeSpan.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/text/Culture.h"
#include "engine/time/DateTimeFormat.h"

namespace engine {
namespace {

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or past it does not fit.
    if (std::isnan(ticks) || ticks >= 9223372036854775808.0 || ticks < -9223372036854775808.0)
        throw ArgumentError("TimeSpan is out of range");
    return TimeSpan(static_cast<int64_t>(ticks));
}

int64_t FromParts(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds) {
    // Every part is an int, so the sum in milliseconds cannot overflow 64 bits.
    const int64_t ms = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    if (ms > INT64_MAX / TimeSpan::TicksPerMillisecond || ms < INT64_MIN / TimeSpan::TicksPerMillisecond)
        throw ArgumentError("TimeSpan is out of range");
    return ms * TimeSpan::TicksPerMillisecond;
}

// Reads the invariant forms: "d", "h:m", "h:m:s", "d.h:m[:s]", "d:h:m:s", each seconds part
// optionally followed by ".fffffff".
class SpanReader {
public:
    explicit SpanReader(std::string_view text) : text_(text) {}

    std::optional<TimeSpan> Read() {
        SkipSpaces();
        const bool negative = Accept('-');
        uint64_t first = 0;
        if (!Number(first)) return std::nullopt;
        uint64_t days = 0, hours = 0, minutes = 0, seconds = 0;
        int64_t fraction = 0;
        if (AtEnd()) {
            days = first;
        } else if (Accept('.')) {  // d.h:m[:s[.f]]
            days = first;
            if (!Number(hours) || !Accept(':') || !Number(minutes)) return std::nullopt;
            if (Accept(':') && !(Number(seconds) && Fraction(fraction))) return std::nullopt;
        } else if (Accept(':')) {
            uint64_t second = 0;
            if (!Number(second)) return std::nullopt;
            if (!Accept(':')) {  // h:m
                hours = first, minutes = second;
            } else {
                uint64_t third = 0;
                if (!Number(third)) return std::nullopt;
                if (Accept(':')) {  // d:h:m:s[.f]
                    days = first, hours = second, minutes = third;
                    if (!Number(seconds)) return std::nullopt;
                } else {  // h:m:s[.f]
                    hours = first, minutes = second, seconds = third;
                }
                if (!Fraction(fraction)) return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
        SkipSpaces();
        if (!AtEnd() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
        constexpr uint64_t maxDays = INT64_MAX / TimeSpan::TicksPerDay;
        if (days > maxDays) return std::nullopt;
        const uint64_t ticks = days * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                               minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond +
                               static_cast<uint64_t>(fraction);
        // The negative side holds one tick more: MinValue's text reads back.
        if (ticks > static_cast<uint64_t>(INT64_MAX) + (negative ? 1 : 0)) return std::nullopt;
        return TimeSpan(static_cast<int64_t>(negative ? 0 - ticks : ticks));
    }

private:
    bool AtEnd() const { return pos_ == text_.size(); }
    bool Accept(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }
    void SkipSpaces() {
        while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    bool Number(uint64_t& value) {
        const size_t start = pos_;
        value = 0;
        while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            if (pos_ - start >= 10) return false;  // more than any component can hold
            value = value * 10 + static_cast<uint64_t>(text_[pos_++] - '0');
        }
        return pos_ > start;
    }
    // Optional ".fffffff"; up to seven digits, counted from the left.
    bool Fraction(int64_t& ticks) {
        ticks = 0;
        if (!Accept('.')) return true;
        int digits = 0;
        while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            if (++digits > 7) return false;
            ticks = ticks * 10 + (text_[pos_++] - '0');
        }
        if (digits == 0) return false;
        for (; digits < 7; ++digits) ticks *= 10;
        return true;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : ticks_(FromParts(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(FromParts(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw ArgumentError("TimeSpan.MinValue cannot be negated");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) throw ArgumentError("TimeSpan overflowed");
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) throw ArgumentError("TimeSpan overflowed");
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const { return ToString("c", Culture::Invariant()); }

std::string TimeSpan::ToString(std::string_view format) const { return ToString(format, Culture::Invariant()); }

std::string TimeSpan::ToString(std::string_view format, const Culture& culture) const {
    std::string out;
    DateTimeFormat::Append(out, *this, format, culture);
    return out;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) { return SpanReader(text).Read(); }

TimeSpan TimeSpan::Parse(std::string_view text) {
    if (auto span = TryParse(text)) return *span;
    throw DecodeError("Not a time span: \"" + std::string(text.substr(0, 64)) + "\"");
}

}  // namespace engine
