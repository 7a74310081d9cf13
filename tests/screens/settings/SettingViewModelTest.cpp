/*
 * Checks how the settings screen turns stored steps into chat delays. Preferences are written to a
 * store in a temporary folder, a view model attached to a new object loads them at once, and the
 * delays and the stored values are read back. The process-wide store has to be installed before a
 * view model is created.
 */
#include "screens/settings/SettingViewModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/common/SettingPreferenceKeys.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"

namespace {

using Vantor::Quillan::SettingPreferenceKeys;
using Vantor::Quillan::SettingViewModel;

class SettingViewModelTest : public ::testing::Test {
protected:
    SettingViewModelTest() {
        engine::PreferenceStore::Install(
            std::make_unique<engine::PreferenceStore>(engine::PosixFileSystem::Shared(), folder_ / "Preferences.json"));
    }
    // Uninstalls the store before folder_ is destroyed, since the store's file lies in it.
    ~SettingViewModelTest() override { engine::PreferenceStore::Install(nullptr); }

    static engine::PreferenceStore& Preferences() { return engine::PreferenceStore::Instance(); }

    SettingViewModel& Create() { return runtime_.CreateObject("settings").Attach<SettingViewModel>(); }

    testsupport::TempFolder folder_;
    engine::Runtime runtime_{1};
};

TEST_F(SettingViewModelTest, StoredStepsChooseTheChatDelaysAndAreWrittenBack) {
    struct Case {
        std::optional<float> stored;  // none: the key is absent
        float autoSkipDelay;
        float perWordDelay;
        float writtenBack;
    };
    // A step that is not 0, 1 or 2 leaves the delay as it was: 0 before any load.
    const Case cases[] = {
        {std::nullopt, 4.0f, 0.3f, 1}, {0.0f, 7.0f, 0.7f, 0}, {1.0f, 4.0f, 0.3f, 1},
        {2.0f, 1.0f, 0.1f, 2},         {1.5f, 0.0f, 0.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? *c.stored : -1.0f);
        // Clears both keys, so a row without a value does not see the step the previous row wrote
        // back.
        Preferences().DeleteKey(SettingPreferenceKeys::AutoSkipVolumeKey);
        Preferences().DeleteKey(SettingPreferenceKeys::ShowWordsVolumeKey);
        if (c.stored) {
            Preferences().SetFloat(SettingPreferenceKeys::AutoSkipVolumeKey, *c.stored);
            Preferences().SetFloat(SettingPreferenceKeys::ShowWordsVolumeKey, *c.stored);
        }
        // A new view model per row starts with delays of 0, so 1.5 cannot inherit the delays of
        // step 2.
        const SettingViewModel& settings = Create();
        EXPECT_FLOAT_EQ(settings.AutoSkipDelay(), c.autoSkipDelay);
        EXPECT_FLOAT_EQ(settings.PerWordDelay(), c.perWordDelay);
        // The fallback of -1 tells a missing key from a written step; with no stored value, step 1
        // must have been saved.
        EXPECT_FLOAT_EQ(Preferences().GetFloat(SettingPreferenceKeys::AutoSkipVolumeKey, -1), c.writtenBack);
        EXPECT_FLOAT_EQ(Preferences().GetFloat(SettingPreferenceKeys::ShowWordsVolumeKey, -1), c.writtenBack);
    }
}

TEST_F(SettingViewModelTest, AnUnknownStepKeepsTheDelayOfTheLastGoodOne) {
    SettingViewModel& settings = Create();
    settings.SetShowWordsSpeedVolume(2);
    settings.SetSkipSpeedVolume(0);
    // Steps 3 and -1 match no delay, so 0.1 from step 2 and 7.0 from step 0 remain, though the
    // preference still takes the 3.
    settings.SetShowWordsSpeedVolume(3);
    settings.SetSkipSpeedVolume(-1);
    EXPECT_FLOAT_EQ(settings.PerWordDelay(), 0.1f);
    EXPECT_FLOAT_EQ(settings.AutoSkipDelay(), 7.0f);
    EXPECT_FLOAT_EQ(Preferences().GetFloat(SettingPreferenceKeys::ShowWordsVolumeKey), 3.0f);
}

}  // namespace
