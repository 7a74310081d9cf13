/*
 * Checks the two ways of switching language: LanguageController, which steps round a list given by
 * the scene, and GameLanguageManager, which toggles Chinese and English and keeps a preference of
 * its own. The fixture writes small language tables to a temporary folder and installs a
 * preference store. StartLocalization then installs a Localization that uses both, and it has to
 * run before a test asks for Localization::Instance(). The tests check the language in force, the
 * stored numbers and the displayed name.
 */
#include "framework/localization/GameLanguageManager.h"
#include "framework/localization/LanguageController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "framework/localization/Localization.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::SystemLanguage;
using Vantor::GameLanguageManager;
using Vantor::Language;
using Vantor::LanguageController;
using Vantor::Localization;

// Keys give a name its id, and each language's table gives that id a text: Language_Name_ENU is id
// 2, which is "英文" in the Chinese table and "English" in the English one.
constexpr const char* kKeyTable = R"({"Keys": [{"id": 1, "key": "Language_Name_CHS"}, {"id": 2, "key": "Language_Name_ENU"}]})";
constexpr const char* kChineseTable = R"({"Values": [{"id": 1, "value": "简体中文"}, {"id": 2, "value": "英文"}]})";
constexpr const char* kEnglishTable = R"({"Values": [{"id": 1, "value": "Chinese"}, {"id": 2, "value": "English"}]})";

// Both switches reach Localization and the preference store through their process-wide objects;
// the fixture installs its own and takes them away again.
class LanguageSwitchTest : public ::testing::Test {
protected:
    LanguageSwitchTest() {
        folder_.WriteFile("assets/Data/Client/Languages_Key.json", kKeyTable);
        folder_.WriteFile("assets/Data/Client/Languages_CHS.json", kChineseTable);
        folder_.WriteFile("assets/Data/Client/Languages_ENU.json", kEnglishTable);
        // Installed here because StartLocalization writes through PreferenceStore::Instance()
        // before it builds Localization.
        engine::PreferenceStore::Install(
            std::make_unique<engine::PreferenceStore>(engine::PosixFileSystem::Shared(), folder_ / "Preferences.json"));
    }
    ~LanguageSwitchTest() override {
        // Localization was built on the preference store and on the fixture's data_ and
        // resources_, so it goes first, while all of them still exist.
        Localization::Install(nullptr);
        engine::PreferenceStore::Install(nullptr);
    }

    // The language is stored first, so that the new Localization finds it among the preferences.
    // Calling this again replaces the installed object, as the loop in the last test does.
    void StartLocalization(Language stored) {
        Preferences().SetInt(Localization::kLanguagePreferenceKey, static_cast<int>(stored));
        Localization::Install(std::make_unique<Localization>(Preferences(), engine::SystemLocale{SystemLanguage::English, ""},
                                                             data_, resources_));
    }
    static engine::PreferenceStore& Preferences() { return engine::PreferenceStore::Instance(); }

    testsupport::TempFolder folder_;
    engine::Resources resources_{engine::PosixFileSystem::Shared(), folder_ / "assets"};
    Vantor::DataManager data_{Vantor::DataManager::FileFormat::Json, &resources_};
    engine::Runtime runtime_{1};
};

TEST_F(LanguageSwitchTest, ControllerStepsRoundItsList) {
    StartLocalization(Language::FRA);
    engine::SceneObject& object = runtime_.CreateObject("languages");
    // Kept inactive while the controller is attached, so that it does not start with an empty
    // list.
    object.SetActiveSelf(false);
    auto& controller = object.Attach<LanguageController>();
    controller.languages = {Language::CHS, Language::ENU, Language::FRA, Language::DEU};
    object.SetActiveSelf(true);  // the index is built from the list the scene gave
    ASSERT_EQ(LanguageController::Instance(), &controller);

    struct Case {
        Language current;
        int32_t offset;
        Language expected;
    };
    // The result is the current index plus the offset, wrapped to the four entries CHS 0, ENU 1,
    // FRA 2, DEU 3. ENU with 6 is 7, which wraps to 3, DEU. CHS with -9 wraps to 3 too; a plain %
    // in C++ would give -1 there, outside the list.
    const Case cases[] = {
        {Language::FRA, 1, Language::DEU},  {Language::DEU, 1, Language::CHS},  {Language::CHS, -1, Language::DEU},
        {Language::ENU, -4, Language::ENU}, {Language::ENU, 6, Language::DEU},  {Language::FRA, 0, Language::FRA},
        {Language::JPN, 1, Language::ENU},  // not listed: counts as the first
        {Language::CHS, -9, Language::DEU},  // beyond minus the length still lands in the list
    };
    for (const Case& c : cases) {
        // GetNextLanguage counts from the language Localization holds, so that is set before each
        // call.
        Localization::Instance().SetLanguage(c.current);
        EXPECT_EQ(controller.GetNextLanguage(c.offset), c.expected)
            << Vantor::ToString(c.current) << " " << c.offset;
    }
}

TEST_F(LanguageSwitchTest, NoControllerIsAnError) {
    // The sink has to exist before Instance() is called, or the line would not be captured.
    testsupport::CapturingLogSink log;
    EXPECT_EQ(LanguageController::Instance(), nullptr);
    EXPECT_EQ(log.Count("Can not find LanguageController instance"), 1u);
}

TEST_F(LanguageSwitchTest, GameManagerAppliesItsOwnPreferenceAndTogglesChineseAndEnglish) {
    StartLocalization(Language::FRA);
    // Localization starts from French and the manager's own key says English, so English after the
    // frame shows that the manager's preference wins.
    Preferences().SetInt(GameLanguageManager::kPreferenceKey, static_cast<int>(Language::ENU));
    auto& manager = runtime_.CreateObject("game language").Attach<GameLanguageManager>();
    runtime_.RunFrame(0.02);
    EXPECT_EQ(Localization::Instance().GetLanguage(), Language::ENU);
    // 3 is the stored number of Language::ENU. Applying the language also rewrites the preference
    // of Localization, which held French.
    EXPECT_EQ(Preferences().GetInt(Localization::kLanguagePreferenceKey), 3);
    EXPECT_EQ(manager.CurrentName(), "English");

    // With two languages, next and last come to the same toggle: this goes from English to
    // Chinese, and LastLanguage below goes back.
    manager.NextLanguage(manager.CurrentType());
    EXPECT_EQ(manager.CurrentType(), Language::CHS);
    EXPECT_EQ(Localization::Instance().GetLanguage(), Language::CHS);
    EXPECT_EQ(manager.CurrentName(), "简体中文");
    // Saved to the file, not only held in memory.
    EXPECT_EQ(engine::PreferenceStore(engine::PosixFileSystem::Shared(), folder_ / "Preferences.json")
                  .GetInt(GameLanguageManager::kPreferenceKey, -1),
              0);
    manager.LastLanguage(manager.CurrentType());
    EXPECT_EQ(manager.CurrentType(), Language::ENU);
    EXPECT_EQ(Preferences().GetInt(GameLanguageManager::kPreferenceKey), 3);

    // Only Chinese and English are the manager's to set.
    manager.SetLanguage(Language::DEU);
    EXPECT_EQ(Localization::Instance().GetLanguage(), Language::ENU);
    EXPECT_EQ(Preferences().GetInt(GameLanguageManager::kPreferenceKey), 3);
    // Japanese is neither of the two, so the manager takes it as its current type but Localization
    // stays in English.
    manager.NextLanguage(Language::JPN);
    EXPECT_EQ(manager.CurrentType(), Language::JPN);
    EXPECT_EQ(Localization::Instance().GetLanguage(), Language::ENU);
}

TEST_F(LanguageSwitchTest, GameManagerTakesChineseForAMissingOrBadPreference) {
    // -1 stands for no stored preference, so the key is deleted; 9 is stored as it is and is not a
    // language the manager accepts.
    for (const int stored : {-1, 9}) {
        // Started in English, so Chinese at the end can come from the manager's fallback alone.
        StartLocalization(Language::ENU);
        if (stored >= 0) Preferences().SetInt(GameLanguageManager::kPreferenceKey, stored);
        else Preferences().DeleteKey(GameLanguageManager::kPreferenceKey);
        engine::SceneObject& object = runtime_.CreateObject("game language");
        const auto& manager = object.Attach<GameLanguageManager>();
        runtime_.RunFrame(0.02);
        EXPECT_EQ(Localization::Instance().GetLanguage(), Language::CHS) << stored;
        EXPECT_EQ(manager.CurrentName(), "简体中文") << stored;
        // The removal takes effect in the frame below, so the next round does not run with two
        // managers.
        object.DestroyAtFrameEnd();
        runtime_.RunFrame(0.02);
    }
}

}  // namespace
