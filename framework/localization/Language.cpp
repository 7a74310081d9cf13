/*
 * Converts between languages, their names and their stored numbers, refusing values out of range.
 */
#include "framework/localization/Language.h"

#include <array>

namespace Vantor {

namespace {
// Indexed by the enum's number, so the order must follow Language: ENU = 3 is the fourth name.
constexpr std::array<std::string_view, kLanguageCount> kNames = {"CHS", "CHT", "JPN", "ENU", "FRA", "DEU", "SPA", "POR"};
}

std::string_view ToString(Language language) {
    const auto number = static_cast<int32_t>(language);
    return number >= 0 && number < kLanguageCount ? kNames[static_cast<size_t>(number)] : std::string_view();
}

std::optional<Language> LanguageFromNumber(int64_t number) {
    // Tested in 64 bits, before the cast could cut 4294967299 down to 3.
    if (number < 0 || number >= kLanguageCount) return std::nullopt;
    return static_cast<Language>(number);
}

}  // namespace Vantor
