#pragma once
// LanguageFlag: a set of languages, one bit per language (1 shifted left by its Language value),
// as authored data names the languages a style applies to.

#include <cstdint>

#include "engine/core/TypeBuilder.h"
#include "framework/localization/Language.h"

namespace Vantor {

enum class LanguageFlag : int32_t {
    None = 0,
    CHS = 1 << 0,
    CHT = 1 << 1,
    JPN = 1 << 2,
    ENU = 1 << 3,
    FRA = 1 << 4,
    DEU = 1 << 5,
    SPA = 1 << 6,
    POR = 1 << 7,
};
ENGINE_ENUM(LanguageFlag, None, CHS, CHT, JPN, ENU, FRA, DEU, SPA, POR)

constexpr LanguageFlag operator|(LanguageFlag a, LanguageFlag b) {
    return static_cast<LanguageFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr LanguageFlag ToFlag(Language language) { return static_cast<LanguageFlag>(1 << static_cast<int32_t>(language)); }
constexpr bool HasLanguage(LanguageFlag flag, Language language) {
    return (static_cast<int32_t>(flag) & static_cast<int32_t>(ToFlag(language))) != 0;
}

}  // namespace Vantor
