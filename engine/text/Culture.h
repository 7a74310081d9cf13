#pragma once
// How numbers and dates are written in one culture: separators, names and the patterns behind the
// standard date formats. Plain data, so a culture is one constant table; the formatter reads
// nothing else, and new cultures need no change to it. The views must outlive every use (static
// tables do). Invariant() is the default everywhere a caller names no culture; Find gives the
// other cultures the game ships, by name.

#include <array>
#include <string_view>

namespace engine {

struct Culture {
    std::string_view name;  // "" for the invariant culture, else e.g. "de-DE"

    // Numbers: "N" groups the integer digits by groupSize with groupSeparator.
    std::string_view decimalSeparator;
    std::string_view groupSeparator;
    int groupSize;
    std::string_view negativeSign;
    std::string_view nanSymbol;
    std::string_view positiveInfinity;
    std::string_view negativeInfinity;

    // Dates: the custom "/" and ":" write dateSeparator and timeSeparator; "tt" an AM/PM designator.
    std::string_view dateSeparator;
    std::string_view timeSeparator;
    std::string_view amDesignator;
    std::string_view pmDesignator;
    std::array<std::string_view, 12> monthNames;             // "MMMM", January first
    std::array<std::string_view, 12> abbreviatedMonthNames;  // "MMM"
    std::array<std::string_view, 7> dayNames;                // "dddd", Sunday first
    std::array<std::string_view, 7> abbreviatedDayNames;     // "ddd"

    // Custom patterns behind the standard formats.
    std::string_view shortDatePattern;     // "d"
    std::string_view longDatePattern;      // "D"
    std::string_view shortTimePattern;     // "t"
    std::string_view longTimePattern;      // "T"
    std::string_view fullDateTimePattern;  // "F"; "f" is longDate + shortTime, "g" shortDate + shortTime
    std::string_view monthDayPattern;      // "M"
    std::string_view yearMonthPattern;     // "Y"

    static const Culture& Invariant();
    // "zh-CN", "zh-TW", "ja-JP", "en-US", "fr-FR", "de-DE", "es-ES", "pt-PT", or "" for the
    // invariant culture; null for any other name.
    static const Culture* Find(std::string_view name);
};

}  // namespace engine
