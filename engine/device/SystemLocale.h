#pragma once
// The device's language, from the POSIX locale variables in their order of precedence (LC_ALL,
// LC_MESSAGES, LANG; the first that is set and not empty). "zh_CN.UTF-8" is simplified Chinese
// with the code "zh-CN"; "C", "POSIX" or nothing is Unknown with an empty code. Tests and the
// executable can replace what the environment says with SetCurrent.
//
// The device's culture, for numbers and dates written or read the way the player's device does, is
// the culture the game ships for the language (Chinese and simplified Chinese zh-CN, traditional
// Chinese zh-TW, Japanese ja-JP, English en-US, French fr-FR, German de-DE, Spanish es-ES,
// Portuguese pt-PT) and the invariant culture for any other.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Environment.h"
#include "engine/text/Culture.h"

namespace engine {

enum class SystemLanguage {
    Unknown,
    Arabic,
    Chinese,  // Chinese without a region that tells the script
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Thai,
    Turkish,
    Vietnamese,
};

const char* ToString(SystemLanguage language);

struct SystemLocale {
    SystemLanguage language = SystemLanguage::Unknown;
    std::string code;  // "zh-CN", "en", ...; empty when unknown

    // Parses one locale name: language[_territory][.codeset][@modifier].
    static SystemLocale FromName(std::string_view name);
    static SystemLocale FromEnvironment(const Environment::Lookup& environment);

    // What the process's environment says, unless SetCurrent replaced it.
    static SystemLocale Current();
    static void SetCurrent(std::optional<SystemLocale> locale);

    const Culture& GetCulture() const;

    bool operator==(const SystemLocale&) const = default;
};

}  // namespace engine
