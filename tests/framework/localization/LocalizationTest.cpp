/*
 * These tests run Localization against small key and value tables in a temporary folder, and at
 * the end against the shipped ones. A fixture test seeds the stored language, builds a
 * Localization with Make and checks texts, sprites, preferences and log lines. The preference
 * store is the state that carries over from one Localization to the next within a test, and a
 * usable stored language outranks the system one. A case about the system language therefore has
 * to clear or spoil the stored value first. Log checks need their CapturingLogSink alive before
 * the call that logs.
 */
#include "framework/localization/Localization.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/text/Format.h"
#include "framework/localization/TranslationKeyContainer.h"
#include "framework/log/EngineLogger.h"
#include "framework/json/JsonExtension.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::SystemLanguage;
using engine::SystemLocale;
using Vantor::DataManager;
using Vantor::Language;
using Vantor::LanguageFlag;
using Vantor::Localization;

// The language is stored under this key as the integer value of Language; the tests below rely on
// ENU being 3, FRA 4 and DEU 5.
constexpr const char* kKey = Localization::kLanguagePreferenceKey;

// Texts by key: two names in every table, a greeting the French table also has, and a key whose
// id only the Chinese table knows. "Greeting" is listed twice; the first id is the one.
constexpr const char* kKeyTable = R"({"Keys": [
  {"id": 1, "key": "Language_Name_CHS"}, {"id": 2, "key": "Language_Name_ENU"},
  {"id": 3, "key": "Greeting"}, {"id": 4, "key": "OnlyChinese"}, {"id": 5, "key": "Greeting"}]})";
// The one table with id 4, so a text for "OnlyChinese" can come from nowhere else.
constexpr const char* kChineseTable = R"({"Values": [
  {"id": 1, "value": "简体中文"}, {"id": 2, "value": "英文"}, {"id": 3, "value": "你好"}, {"id": 4, "value": "只有中文"}]})";
// Ids 3 and 5 carry different texts on purpose: a lookup that took the second "Greeting" entry
// would return "Hello again" instead of "Hello". Id 4 is absent, which makes "OnlyChinese" a key
// that exists but has no English text.
constexpr const char* kEnglishTable = R"({"Values": [
  {"id": 1, "value": "Simplified Chinese"}, {"id": 2, "value": "English"}, {"id": 3, "value": "Hello"},
  {"id": 5, "value": "Hello again"}]})";
constexpr const char* kFrenchTable = R"({"Values": [{"id": 3, "value": "Bonjour"}]})";

// Each test gets its own folder, preference file and data manager, so a language stored by one
// test can't reach another.
class LocalizationTest : public ::testing::Test {
protected:
    // The tables have to be on disk before Make, because the constructor of Localization already
    // reads the key table. Spanish gets no file here; one test relies on that gap, so adding
    // Languages_SPA.json would break it.
    LocalizationTest() {
        folder_.WriteFile("assets/Data/Client/Languages_Key.json", kKeyTable);
        folder_.WriteFile("assets/Data/Client/Languages_CHS.json", kChineseTable);
        folder_.WriteFile("assets/Data/Client/Languages_ENU.json", kEnglishTable);
        folder_.WriteFile("assets/Data/Client/Languages_FRA.json", kFrenchTable);
    }

    // Each call builds a new Localization over the same preferences, as a restart of the program
    // would. The system language given here counts only if no usable language is stored.
    std::unique_ptr<Localization> Make(SystemLanguage system) {
        return std::make_unique<Localization>(preferences_, SystemLocale{system, ""}, data_, resources_);
    }

    // Declaration order matters: preferences_ and resources_ take their paths from folder_, and
    // data_ points at resources_. Members are built from top to bottom and destroyed in reverse,
    // so each one outlives those that use it.
    testsupport::TempFolder folder_;
    engine::PreferenceStore preferences_{engine::PosixFileSystem::Shared(), folder_ / "Preferences.json"};
    engine::Resources resources_{engine::PosixFileSystem::Shared(), folder_ / "assets"};
    DataManager data_{DataManager::FileFormat::Json, &resources_};
};

// System languages without a counterpart in Language, here Japanese and Korean, and Unknown all
// end at ENU, while plain Chinese counts as simplified. The choice is written back, so the next
// start finds it stored.
TEST_F(LocalizationTest, FirstStartMapsTheSystemLanguageAndStoresIt) {
    struct Case {
        SystemLanguage system;
        Language expected;
        const char* culture;
    };
    const Case cases[] = {
        {SystemLanguage::Chinese, Language::CHS, "zh-CN"},
        {SystemLanguage::ChineseSimplified, Language::CHS, "zh-CN"},
        {SystemLanguage::ChineseTraditional, Language::CHT, "zh-TW"},
        {SystemLanguage::Japanese, Language::ENU, "en-US"},
        {SystemLanguage::English, Language::ENU, "en-US"},
        {SystemLanguage::French, Language::FRA, "fr-FR"},
        {SystemLanguage::German, Language::DEU, "de-DE"},
        {SystemLanguage::Spanish, Language::SPA, "es-ES"},
        {SystemLanguage::Portuguese, Language::POR, "pt-PT"},
        {SystemLanguage::Korean, Language::ENU, "en-US"},
        {SystemLanguage::Unknown, Language::ENU, "en-US"},
    };
    for (const Case& c : cases) {
        // The round before has stored its own language, which would win over c.system; without
        // this every case after the first would see CHS.
        preferences_.DeleteKey(kKey);
        const auto l10n = Make(c.system);
        EXPECT_EQ(l10n->GetLanguage(), c.expected) << engine::ToString(c.system);
        EXPECT_EQ(l10n->CurrentCulture().name, c.culture) << engine::ToString(c.system);
        // The default -1 names no language, so a value that was never stored can't pass for an
        // expected one.
        EXPECT_EQ(preferences_.GetInt(kKey, -1), static_cast<int>(c.expected)) << engine::ToString(c.system);
    }
}

TEST_F(LocalizationTest, AStoredLanguageWinsAndABadOneCountsAsNone) {
    preferences_.SetInt(kKey, static_cast<int>(Language::DEU));
    // The Localization made here is gone at the end of the statement; what the next line reads
    // back is what stayed in the preferences.
    EXPECT_EQ(Make(SystemLanguage::Chinese)->GetLanguage(), Language::DEU);
    EXPECT_EQ(preferences_.GetInt(kKey), 5);

    // A number that names no language, or a value of another type, must not stop the start: the
    // system language is taken and stored in its place.
    Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Warn);
    // The languages are numbered 0 to 7, so 8 is the first number past the end, -1 lies just below
    // the range and 1000 far outside it.
    for (const int bad : {8, -1, 1000}) {
        // A new sink for each round keeps the count at one message per bad value.
        testsupport::CapturingLogSink log;
        // Replaces the 4 that the round before left behind, which would otherwise be accepted as
        // French.
        preferences_.SetInt(kKey, bad);
        const auto l10n = Make(SystemLanguage::French);
        EXPECT_EQ(l10n->GetLanguage(), Language::FRA) << bad;
        EXPECT_EQ(l10n->CurrentCulture().name, "fr-FR") << bad;
        EXPECT_EQ(preferences_.GetInt(kKey), 4) << bad;
        EXPECT_EQ(log.Count(engine::Format("Stored language {0} is not a language", bad)), 1u) << bad;
    }
    preferences_.SetString(kKey, "ENU");
    EXPECT_EQ(Make(SystemLanguage::Japanese)->GetLanguage(), Language::ENU);
    // The integer 3 has taken the place of the string, so the next start reads a valid language.
    EXPECT_EQ(preferences_.GetInt(kKey, -1), 3);
    // The log level is shared by the whole process, so it's put back for the tests that run after
    // this one.
    Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Error);
}

// A key is turned into an id by the key table, and the id into a text by the table of the current
// language. A gap at either step gives nullopt, with no second language tried.
TEST_F(LocalizationTest, TextsResolveByKeyAndIdInTheCurrentLanguageOnly) {
    preferences_.SetInt(kKey, static_cast<int>(Language::ENU));
    // Has to exist before Make, since the duplicate key is reported while the Localization is
    // being built.
    testsupport::CapturingLogSink log;
    const auto l10n = Make(SystemLanguage::Chinese);
    EXPECT_EQ(log.Count("Text key Greeting is listed twice in Client/Languages_Key"), 1u);

    EXPECT_EQ(l10n->Get("Greeting"), "Hello");  // id 3, not 5
    // An id skips the key table, so id 5 is still reachable although its key resolves to id 3.
    EXPECT_EQ(l10n->Get(5), "Hello again");
    EXPECT_EQ(l10n->Get("Language_Name_ENU"), "English");
    EXPECT_EQ(l10n->Get(""), std::nullopt);
    EXPECT_EQ(l10n->Get("NoSuchKey"), std::nullopt);
    EXPECT_EQ(l10n->Get(99), std::nullopt);
    // Only the Chinese table has it; English shows nothing rather than another language or the key.
    EXPECT_EQ(l10n->Get("OnlyChinese"), std::nullopt);

    // The same object now answers from the Chinese table; nothing of the English one stays behind.
    l10n->SetLanguage(Language::CHS);
    EXPECT_EQ(l10n->Get("OnlyChinese"), "只有中文");
    EXPECT_EQ(l10n->Get("Greeting"), "你好");
    // A language without a table has no texts at all.
    l10n->SetLanguage(Language::SPA);
    EXPECT_EQ(l10n->Get("Greeting"), std::nullopt);
    // One report in total: the Get on the missing table adds no second one.
    EXPECT_EQ(log.Count("Data/Client/Languages_SPA is not found"), 1u);
}

TEST_F(LocalizationTest, SetLanguageStoresReloadsAndTellsOnce) {
    preferences_.SetInt(kKey, static_cast<int>(Language::ENU));
    const auto l10n = Make(SystemLanguage::English);
    std::vector<std::optional<std::string>> seen;
    // The handler reads a text instead of counting calls, so a single "Bonjour" proves two things:
    // it ran once, and the French table was already loaded. A notice sent too early would have
    // recorded "Hello".
    l10n->LanguageChanged().Subscribe([&] { seen.push_back(l10n->Get("Greeting")); });

    l10n->SetLanguage(Language::FRA);
    EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{"Bonjour"}));  // texts are in place before
    EXPECT_EQ(l10n->GetLanguage(), Language::FRA);
    EXPECT_EQ(preferences_.GetInt(kKey), 4);
    EXPECT_EQ(l10n->CurrentCulture().name, "fr-FR");
    // The image name is the base name, a hyphen and the name of the current language.
    EXPECT_EQ(l10n->GetLocalizedImageName("Logo"), "Logo-FRA");

    // A value outside the enumeration changes nothing.
    try {
        // 8 is one past the last language. The error must come before any change: the checks below
        // still find French, the stored 4 and no second notice.
        l10n->SetLanguage(static_cast<Language>(8));
        // FAIL returns from the test, so the checks after the catch run only if the error was
        // thrown.
        FAIL() << "no error";
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Unhandled language");
    }
    EXPECT_EQ(l10n->GetLanguage(), Language::FRA);
    EXPECT_EQ(preferences_.GetInt(kKey), 4);
    EXPECT_EQ(seen.size(), 1u);
}

// Stands in for the scene's container and records what Localization asks of it, in order, so the
// tests can check when tables are loaded and which full names are requested.
class FakeSpriteContainer final : public Vantor::ILocalizedSpriteContainer {
public:
    void Load(Language language) override { loads.push_back(language); }
    // Knows a single sprite under its full name with the language suffix; a request for plain
    // "Button" would get nullptr.
    Sprite GetSprite(std::string_view spriteName) const override {
        asked.emplace_back(spriteName);
        return spriteName == "Button-ENU" ? button : nullptr;
    }
    std::vector<Language> loads;
    // Mutable because GetSprite is const and still has to record the request.
    mutable std::vector<std::string> asked;
    Sprite button = std::make_shared<engine::Asset>("Button-ENU", "", engine::AssetKind::Binary, "png");
};

// Three requests in two languages lead to two loads: the second request in English finds its
// tables loaded, and the first one after the change to German loads again.
TEST_F(LocalizationTest, SpritesLoadForTheLanguageOnTheFirstRequestAfterAChange) {
    preferences_.SetInt(kKey, static_cast<int>(Language::ENU));
    const auto l10n = Make(SystemLanguage::English);
    // Localization is given the address of this local, which is destroyed before l10n because it's
    // declared later. SetSpriteContainer(nullptr) below lets go of it in time.
    FakeSpriteContainer container;
    l10n->SetSpriteContainer(&container);

    EXPECT_EQ(l10n->GetSprite("Button"), container.button);
    EXPECT_EQ(l10n->GetSprite("Missing"), nullptr);
    l10n->SetLanguage(Language::DEU);
    EXPECT_EQ(l10n->GetSprite("Button"), nullptr);
    EXPECT_EQ(container.loads, (std::vector<Language>{Language::ENU, Language::DEU}));
    EXPECT_EQ(container.asked, (std::vector<std::string>{"Button-ENU", "Missing-ENU", "Button-DEU"}));

    testsupport::CapturingLogSink log;
    l10n->SetSpriteContainer(nullptr);
    // Asked twice and counted once: the missing container is reported on the first request and not
    // repeated.
    EXPECT_EQ(l10n->GetSprite("Button"), nullptr);
    EXPECT_EQ(l10n->GetSprite("Button"), nullptr);
    EXPECT_EQ(log.Count("Sprite container is null"), 1u);
}

TEST(LocalizationStatics, FlagsAndEnumerationKeys) {
    // The flag of CHS is 1 and that of ENU is 8, so 9 holds both.
    EXPECT_EQ(Localization::ConvertLanguageFlag(static_cast<LanguageFlag>(9)),
              (std::vector<Language>{Language::CHS, Language::ENU}));
    // The result follows the order of the enumeration, not the order in which the flags are
    // combined: POR | CHT gives CHT first.
    EXPECT_EQ(Localization::ConvertLanguageFlag(LanguageFlag::POR | LanguageFlag::CHT),
              (std::vector<Language>{Language::CHT, Language::POR}));
    EXPECT_TRUE(Localization::ConvertLanguageFlag(LanguageFlag::None).empty());
    EXPECT_EQ(Localization::ConvertLanguageFlag(static_cast<LanguageFlag>(255)).size(), 8u);

    EXPECT_EQ(Localization::GetEnumKey(Language::ENU), "Language.ENU");
    EXPECT_EQ(Localization::GetEnumKey(LanguageFlag::DEU), "LanguageFlag.DEU");
    // A value without a name is written as its number, so the call still returns a key.
    EXPECT_EQ(Localization::GetEnumKey(static_cast<Language>(42)), "Language.42");
}

// The shipped tables: every key has a text in each of the eight languages.
TEST(LocalizationShippedTables, EveryKeyResolvesInEveryLanguage) {
    // The preferences start out empty, so the system language below decides and the first table
    // loaded is the simplified Chinese one.
    testsupport::TempFolder folder;
    engine::PreferenceStore preferences(engine::PosixFileSystem::Shared(), folder / "Preferences.json");
    // The two string literals are joined by the compiler, so QUILLAN_SOURCE_DIR has to be defined
    // as a string literal.
    engine::Resources resources(engine::PosixFileSystem::Shared(), QUILLAN_SOURCE_DIR "/assets");
    DataManager data(DataManager::FileFormat::Json, &resources);
    testsupport::CapturingLogSink log;
    Localization l10n(preferences, SystemLocale{SystemLanguage::ChineseSimplified, "zh-CN"}, data, resources);

    const auto keys = data.Load<Vantor::TranslationKeyContainer>(Localization::kKeyTablePath);
    ASSERT_NE(keys, nullptr);
    // With an empty key table the loops below would check nothing and still pass.
    ASSERT_GT(keys->Keys.size(), 0u);
    EXPECT_EQ(l10n.Get("金币"), "金币");
    // Casting the numbers from 0 up to kLanguageCount reaches each language only while the
    // enumeration has no gaps.
    for (int32_t number = 0; number < Vantor::kLanguageCount; ++number) {
        const auto language = static_cast<Language>(number);
        l10n.SetLanguage(language);
        for (const auto& entry : keys->Keys) {
            // The null check comes first in the expectation below, so a missing text fails the
            // test instead of being dereferenced.
            const std::optional<std::string> text = l10n.Get(*entry->key);
            EXPECT_TRUE(text && !text->empty()) << *entry->key << " in " << Vantor::ToString(language);
        }
    }
    EXPECT_EQ(l10n.Get("CurrencyType.Gold"), "Gold");  // the last language set: POR
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

}  // namespace
