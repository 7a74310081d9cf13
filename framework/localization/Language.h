#pragma once
// The languages of the interface. Texts and asset names name a language by its member name ("CHS",
// as in "Client/Languages_CHS"); the preference store keeps its number.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/TypeBuilder.h"

namespace Vantor {

enum class Language : int32_t { CHS = 0, CHT = 1, JPN = 2, ENU = 3, FRA = 4, DEU = 5, SPA = 6, POR = 7 };
ENGINE_ENUM(Language, CHS, CHT, JPN, ENU, FRA, DEU, SPA, POR)

inline constexpr int32_t kLanguageCount = 8;

// The member name, or "" for a value outside the enumeration.
std::string_view ToString(Language language);
// The language of a stored number, or none for a number outside 0 to 7.
std::optional<Language> LanguageFromNumber(int64_t number);

}  // namespace Vantor
