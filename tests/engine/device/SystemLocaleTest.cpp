#include "engine/device/SystemLocale.h"

#include <gtest/gtest.h>

#include <map>

using engine::SystemLanguage;
using engine::SystemLocale;

TEST(SystemLocale, LocaleNamesMapToALanguageAndACode) {
    struct Case {
        const char* name;
        SystemLanguage language;
        const char* code;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "zh-CN"},
        {"zh_SG", SystemLanguage::ChineseSimplified, "zh-SG"},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "zh-TW"},
        {"zh_HK.Big5-HKSCS", SystemLanguage::ChineseTraditional, "zh-HK"},
        {"zh_CN@hant", SystemLanguage::ChineseTraditional, "zh-CN"},
        {"zh", SystemLanguage::Chinese, "zh"},
        {"ja_JP.UTF-8", SystemLanguage::Japanese, "ja-JP"},
        {"en_US.UTF-8", SystemLanguage::English, "en-US"},
        {"en_GB", SystemLanguage::English, "en-GB"},
        {"fr_FR.UTF-8", SystemLanguage::French, "fr-FR"},
        {"de_DE@euro", SystemLanguage::German, "de-DE"},
        {"es_MX", SystemLanguage::Spanish, "es-MX"},
        {"pt_BR.utf8", SystemLanguage::Portuguese, "pt-BR"},
        {"ko_KR.EUC-KR", SystemLanguage::Korean, "ko-KR"},
        {"xx_YY", SystemLanguage::Unknown, "xx-YY"},
        {"C", SystemLanguage::Unknown, ""},
        {"C.UTF-8", SystemLanguage::Unknown, ""},
        {"POSIX", SystemLanguage::Unknown, ""},
        {"", SystemLanguage::Unknown, ""},
    };
    for (const Case& c : cases) {
        const SystemLocale locale = SystemLocale::FromName(c.name);
        EXPECT_EQ(locale.language, c.language) << c.name << " gave " << engine::ToString(locale.language);
        EXPECT_EQ(locale.code, c.code) << c.name;
    }
}

TEST(SystemLocale, TheEnvironmentIsReadInPosixPrecedence) {
    struct Case {
        std::map<std::string, std::string> environment;
        SystemLanguage expected;
    };
    const Case cases[] = {
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ja_JP"}}, SystemLanguage::French},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ja_JP"}}, SystemLanguage::German},
        {{{"LANG", "zh_TW.UTF-8"}}, SystemLanguage::ChineseTraditional},
        {{}, SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        const auto environment = [&](const char* name) -> std::optional<std::string> {
            const auto it = c.environment.find(name);
            if (it == c.environment.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(SystemLocale::FromEnvironment(environment).language, c.expected);
    }
}

TEST(SystemLocale, SetCurrentReplacesTheEnvironmentUntilCleared) {
    const SystemLocale fromEnvironment = SystemLocale::Current();
    SystemLocale::SetCurrent(SystemLocale::FromName("ja_JP"));
    EXPECT_EQ(SystemLocale::Current().language, SystemLanguage::Japanese);
    SystemLocale::SetCurrent(std::nullopt);
    EXPECT_EQ(SystemLocale::Current(), fromEnvironment);
}

TEST(SystemLocale, TheDevicesCultureIsTheShippedCultureOfItsLanguageElseTheInvariantOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN", "zh-CN"}, {"zh", "zh-CN"},    {"zh_HK", "zh-TW"}, {"ja_JP", "ja-JP"}, {"en_GB", "en-US"},
        {"fr_CA", "fr-FR"}, {"de_AT", "de-DE"}, {"es_MX", "es-ES"}, {"pt_BR", "pt-PT"}, {"ko_KR", ""},
        {"C", ""},
    };
    for (const auto& [locale, culture] : cases) {
        EXPECT_EQ(SystemLocale::FromName(locale).GetCulture().name, culture) << locale;
    }
}
