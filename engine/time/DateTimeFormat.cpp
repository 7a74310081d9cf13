#include "engine/time/DateTimeFormat.h"

#include <charconv>

#include "engine/text/Culture.h"
#include "engine/time/WallClock.h"

namespace engine {
namespace {

constexpr std::string_view RoundTripPattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr std::string_view SortablePattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view UniversalSortablePattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";

void AppendNumber(std::string& out, int64_t value, int minimumDigits) {
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    const auto length = static_cast<int>(end - text);
    if (length < minimumDigits) out.append(static_cast<size_t>(minimumDigits - length), '0');
    out.append(text, end);
}

// The first `count` (1..7) digits of a seven-digit fraction of a second; F drops trailing zeros,
// and the point before them when none is left.
void AppendFraction(std::string& out, int64_t fractionTicks, int count, bool trim) {
    int64_t value = fractionTicks;
    for (int i = count; i < 7; ++i) value /= 10;
    if (trim) {
        while (count > 0 && value % 10 == 0) value /= 10, --count;
        if (count == 0) {
            if (!out.empty() && out.back() == '.') out.pop_back();
            return;
        }
    }
    AppendNumber(out, value, count);
}

void AppendOffset(std::string& out, TimeSpan offset, int form) {
    const int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out.push_back(minutes < 0 ? '-' : '+');
    const int64_t magnitude = minutes < 0 ? -minutes : minutes;
    AppendNumber(out, magnitude / 60, form == 1 ? 1 : 2);
    if (form < 3) return;
    out.push_back(':');
    AppendNumber(out, magnitude % 60, 2);
}

size_t RunLength(std::string_view format, size_t start) {
    size_t end = start + 1;
    while (end < format.size() && format[end] == format[start]) ++end;
    return end - start;
}

// Walks a custom pattern: literal(text) for quoted and escaped text, field(c, count) for each run
// of one letter (or a single one after %); field returns false for an invalid run.
template <class Literal, class Field>
bool WalkPattern(std::string_view format, Literal literal, Field field) {
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) close = format.size();
            literal(format.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == '\\') {
            if (i + 1 < format.size()) literal(format.substr(i + 1, 1));
            i += 2;
        } else if (c == '%' && i + 1 < format.size() && format[i + 1] != '%') {
            if (!field(format[i + 1], 1)) return false;
            i += 2;
        } else {
            const size_t count = RunLength(format, i);
            if (!field(c, static_cast<int>(count))) return false;
            i += count;
        }
    }
    return true;
}

// The fields both pattern kinds share: m, s, f, F and literal characters. False for an invalid run.
bool AppendSharedField(std::string& out, char c, int count, int minute, int second, int64_t fraction) {
    const int two = count < 2 ? count : 2;
    switch (c) {
        case 'm': AppendNumber(out, minute, two); return true;
        case 's': AppendNumber(out, second, two); return true;
        case 'f':
        case 'F':
            if (count > 7) return false;
            AppendFraction(out, fraction, count, c == 'F');
            return true;
        default: out.append(static_cast<size_t>(count), c); return true;
    }
}

bool AppendCustom(std::string& out, DateTime value, std::string_view format, const Culture& culture) {
    const int year = value.Year(), month = value.Month(), day = value.Day(), hour = value.Hour();
    const int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    const auto localOffset = [&] { return WallClock::Current()->OffsetAtLocal(value); };
    return WalkPattern(
        format, [&](std::string_view text) { out.append(text); },
        [&](char c, int count) {
            const int two = count < 2 ? count : 2;
            switch (c) {
                case 'd':
                    if (count <= 2) AppendNumber(out, day, count);
                    else if (count == 3) out.append(culture.abbreviatedDayNames[static_cast<int>(value.DayOfWeek())]);
                    else out.append(culture.dayNames[static_cast<int>(value.DayOfWeek())]);
                    return true;
                case 'M':
                    if (count <= 2) AppendNumber(out, month, count);
                    else if (count == 3) out.append(culture.abbreviatedMonthNames[month - 1]);
                    else out.append(culture.monthNames[month - 1]);
                    return true;
                case 'y':
                    AppendNumber(out, count <= 2 ? year % 100 : year, count);
                    return true;
                case 'h': AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, two); return true;
                case 'H': AppendNumber(out, hour, two); return true;
                case 't': {
                    const std::string_view designator = hour < 12 ? culture.amDesignator : culture.pmDesignator;
                    if (count >= 2 || designator.empty()) {
                        out.append(designator);
                    } else {  // the first character, whole even when it takes several bytes
                        size_t length = 1;
                        while (length < designator.size() && (static_cast<unsigned char>(designator[length]) & 0xC0) == 0x80)
                            ++length;
                        out.append(designator.substr(0, length));
                    }
                    return true;
                }
                case 'K':
                    for (int i = 0; i < count; ++i) {
                        if (value.Kind() == DateTimeKind::Utc) out.push_back('Z');
                        else if (value.Kind() == DateTimeKind::Local) AppendOffset(out, localOffset(), 3);
                    }
                    return true;
                case 'z':
                    AppendOffset(out, value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero : localOffset(),
                                 count < 3 ? count : 3);
                    return true;
                case '/':
                    for (int i = 0; i < count; ++i) out.append(culture.dateSeparator);
                    return true;
                case ':':
                    for (int i = 0; i < count; ++i) out.append(culture.timeSeparator);
                    return true;
                default: return AppendSharedField(out, c, count, value.Minute(), value.Second(), fraction);
            }
        });
}

// The standard letter's pattern(s); false for an unknown letter.
bool AppendStandard(std::string& out, DateTime value, char letter, const Culture& culture) {
    const auto two = [&](std::string_view first, std::string_view second) {
        AppendCustom(out, value, first, culture);
        out.push_back(' ');
        AppendCustom(out, value, second, culture);
    };
    switch (letter) {
        case 'd': AppendCustom(out, value, culture.shortDatePattern, culture); return true;
        case 'D': AppendCustom(out, value, culture.longDatePattern, culture); return true;
        case 't': AppendCustom(out, value, culture.shortTimePattern, culture); return true;
        case 'T': AppendCustom(out, value, culture.longTimePattern, culture); return true;
        case 'f': two(culture.longDatePattern, culture.shortTimePattern); return true;
        case 'F': AppendCustom(out, value, culture.fullDateTimePattern, culture); return true;
        case 'g': two(culture.shortDatePattern, culture.shortTimePattern); return true;
        case 'G': two(culture.shortDatePattern, culture.longTimePattern); return true;
        case 'm':
        case 'M': AppendCustom(out, value, culture.monthDayPattern, culture); return true;
        case 'y':
        case 'Y': AppendCustom(out, value, culture.yearMonthPattern, culture); return true;
        case 'o':
        case 'O': AppendCustom(out, value, RoundTripPattern, Culture::Invariant()); return true;
        case 's': AppendCustom(out, value, SortablePattern, Culture::Invariant()); return true;
        case 'u': AppendCustom(out, value, UniversalSortablePattern, Culture::Invariant()); return true;
        default: return false;
    }
}

struct SpanParts {
    bool negative;
    uint64_t days;
    int hours, minutes, seconds;
    int64_t fraction;  // ticks below one second
};

SpanParts PartsOf(TimeSpan span) {
    const int64_t ticks = span.Ticks();
    // Negating as unsigned keeps MinValue exact.
    const uint64_t magnitude = ticks < 0 ? ~static_cast<uint64_t>(ticks) + 1 : static_cast<uint64_t>(ticks);
    return {ticks < 0,
            magnitude / TimeSpan::TicksPerDay,
            static_cast<int>(magnitude / TimeSpan::TicksPerHour % 24),
            static_cast<int>(magnitude / TimeSpan::TicksPerMinute % 60),
            static_cast<int>(magnitude / TimeSpan::TicksPerSecond % 60),
            static_cast<int64_t>(magnitude % TimeSpan::TicksPerSecond)};
}

// c: [-][d.]hh:mm:ss[.fffffff]; g: [-][d:]h:mm:ss[.FFFFFFF]; G: [-]d:hh:mm:ss.fffffff.
bool AppendStandard(std::string& out, TimeSpan value, char letter, const Culture& culture) {
    const SpanParts parts = PartsOf(value);
    const bool constant = letter == 'c' || letter == 't' || letter == 'T';
    if (!constant && letter != 'g' && letter != 'G') return false;
    if (parts.negative) out.push_back('-');
    if (letter == 'G' || parts.days > 0) {
        AppendNumber(out, static_cast<int64_t>(parts.days), 1);
        out.push_back(constant ? '.' : ':');
    }
    AppendNumber(out, parts.hours, letter == 'g' ? 1 : 2);
    out.push_back(':');
    AppendNumber(out, parts.minutes, 2);
    out.push_back(':');
    AppendNumber(out, parts.seconds, 2);
    if (letter == 'G' || parts.fraction != 0) {
        out.append(constant ? std::string_view(".") : culture.decimalSeparator);
        AppendFraction(out, parts.fraction, 7, letter == 'g');
    }
    return true;
}

bool AppendCustom(std::string& out, TimeSpan value, std::string_view format) {
    const SpanParts parts = PartsOf(value);
    return WalkPattern(
        format, [&](std::string_view text) { out.append(text); },
        [&](char c, int count) {
            switch (c) {
                case 'd':
                    if (count > 8) return false;
                    AppendNumber(out, static_cast<int64_t>(parts.days), count);
                    return true;
                case 'h': AppendNumber(out, parts.hours, count < 2 ? count : 2); return true;
                default: return AppendSharedField(out, c, count, parts.minutes, parts.seconds, parts.fraction);
            }
        });
}

}  // namespace

bool DateTimeFormat::Append(std::string& out, DateTime value, std::string_view spec, const Culture& culture) {
    const size_t start = out.size();
    if (spec.empty()) spec = "G";
    const bool understood =
        spec.size() == 1 ? AppendStandard(out, value, spec[0], culture) : AppendCustom(out, value, spec, culture);
    if (understood) return true;
    out.resize(start);
    AppendStandard(out, value, 'G', culture);
    return false;
}

bool DateTimeFormat::Append(std::string& out, TimeSpan value, std::string_view spec, const Culture& culture) {
    const size_t start = out.size();
    if (spec.empty()) spec = "c";
    const bool understood =
        spec.size() == 1 ? AppendStandard(out, value, spec[0], culture) : AppendCustom(out, value, spec);
    if (understood) return true;
    out.resize(start);
    AppendStandard(out, value, 'c', culture);
    return false;
}

}  // namespace engine
