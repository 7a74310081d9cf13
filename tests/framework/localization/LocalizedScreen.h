#pragma once
// The fixture of the localised components' tests: a Localization over texts in a temporary assets
// folder (the key "Title" in Chinese, English and German, "OnlyChinese" in Chinese alone),
// installed for the test, and a runtime whose root "Screen" carries a data context. Warnings are
// logged and captured.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "framework/binding/DataContext.h"
#include "framework/loading/DataManager.h"
#include "framework/localization/Localization.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScopedLogLevel.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

class LocalizedScreen : public testing::Test {
protected:
    explicit LocalizedScreen(Vantor::Language language = Vantor::Language::CHS) {
        folder.WriteFile("assets/Data/Client/Languages_Key.json",
                         R"({"Keys": [{"id": 1, "key": "Title"}, {"id": 2, "key": "OnlyChinese"}]})");
        folder.WriteFile("assets/Data/Client/Languages_CHS.json",
                         R"({"Values": [{"id": 1, "value": "标题"}, {"id": 2, "value": "只有中文"}]})");
        folder.WriteFile("assets/Data/Client/Languages_ENU.json", R"({"Values": [{"id": 1, "value": "Title"}]})");
        folder.WriteFile("assets/Data/Client/Languages_DEU.json", R"({"Values": [{"id": 1, "value": "Titel"}]})");
        preferences.SetInt(Vantor::Localization::kLanguagePreferenceKey, static_cast<int>(language));
        Vantor::Localization::Install(std::make_unique<Vantor::Localization>(
            preferences, engine::SystemLocale{engine::SystemLanguage::English, ""}, data, resources));
        runtime.emplace(1);
        screen = &runtime->CreateObject("Screen");
        context = &screen->Attach<Vantor::DataContext>();
    }
    ~LocalizedScreen() override {
        runtime.reset();  // the components go while their Localization is still there
        Vantor::Localization::Install(nullptr);
    }

    static Vantor::Localization& L10n() { return Vantor::Localization::Instance(); }
    void Frame() { runtime->RunFrame(1.0 / 60); }

    TempFolder folder;
    CapturingLogSink log;
    ScopedLogLevel warnings{Vantor::LogLevel::Warn};
    engine::PreferenceStore preferences{engine::PosixFileSystem::Shared(), folder / "Preferences.json"};
    engine::Resources resources{engine::PosixFileSystem::Shared(), folder / "assets"};
    Vantor::DataManager data{Vantor::DataManager::FileFormat::Json, &resources};
    std::optional<engine::Runtime> runtime;
    engine::SceneObject* screen = nullptr;
    Vantor::DataContext* context = nullptr;
};

}  // namespace testsupport
