#include "engine/device/SystemLocale.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {
namespace {

struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

constexpr LanguageCode kLanguages[] = {
    {"ar", SystemLanguage::Arabic},     {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},
    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},     {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
    {"vi", SystemLanguage::Vietnamese},
};

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

std::string Upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::toupper(c); });
    return result;
}

SystemLanguage ChineseOf(std::string_view territory, std::string_view modifier) {
    const std::string script = Lower(modifier);
    if (script == "hant") return SystemLanguage::ChineseTraditional;
    if (script == "hans") return SystemLanguage::ChineseSimplified;
    const std::string region = Upper(territory);
    if (region == "TW" || region == "HK" || region == "MO") return SystemLanguage::ChineseTraditional;
    if (region == "CN" || region == "SG") return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

std::mutex& OverrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<SystemLocale>& Override() {
    static std::optional<SystemLocale> locale;
    return locale;
}

}  // namespace

const char* ToString(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown: return "Unknown";
        case SystemLanguage::Arabic: return "Arabic";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Dutch: return "Dutch";
        case SystemLanguage::English: return "English";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Indonesian: return "Indonesian";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Polish: return "Polish";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Thai: return "Thai";
        case SystemLanguage::Turkish: return "Turkish";
        case SystemLanguage::Vietnamese: return "Vietnamese";
    }
    return "Unknown";
}

SystemLocale SystemLocale::FromName(std::string_view name) {
    std::string_view modifier;
    if (const size_t at = name.find('@'); at != std::string_view::npos) {
        modifier = name.substr(at + 1);
        name = name.substr(0, at);
    }
    if (const size_t dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    std::string_view territory;
    if (const size_t separator = name.find_first_of("_-"); separator != std::string_view::npos) {
        territory = name.substr(separator + 1);
        name = name.substr(0, separator);
    }
    const std::string language = Lower(name);
    if (language.empty() || language == "c" || language == "posix") return {};

    SystemLocale locale;
    locale.code = territory.empty() ? language : language + "-" + Upper(territory);
    if (language == "zh") {
        locale.language = ChineseOf(territory, modifier);
        return locale;
    }
    for (const LanguageCode& entry : kLanguages) {
        if (entry.code == language) locale.language = entry.language;
    }
    return locale;
}

SystemLocale SystemLocale::FromEnvironment(const Environment::Lookup& environment) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto value = environment(variable);
        if (value && !value->empty()) return FromName(*value);
    }
    return {};
}

SystemLocale SystemLocale::Current() {
    {
        const std::lock_guard lock(OverrideMutex());
        if (Override()) return *Override();
    }
    return FromEnvironment(Environment::Process);
}

void SystemLocale::SetCurrent(std::optional<SystemLocale> locale) {
    const std::lock_guard lock(OverrideMutex());
    Override() = std::move(locale);
}

const Culture& SystemLocale::GetCulture() const {
    const char* name = "";
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified: name = "zh-CN"; break;
        case SystemLanguage::ChineseTraditional: name = "zh-TW"; break;
        case SystemLanguage::Japanese: name = "ja-JP"; break;
        case SystemLanguage::English: name = "en-US"; break;
        case SystemLanguage::French: name = "fr-FR"; break;
        case SystemLanguage::German: name = "de-DE"; break;
        case SystemLanguage::Spanish: name = "es-ES"; break;
        case SystemLanguage::Portuguese: name = "pt-PT"; break;
        default: break;
    }
    return *Culture::Find(name);
}

}  // namespace engine
