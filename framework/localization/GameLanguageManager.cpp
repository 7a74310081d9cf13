/*
 * Carries a language choice to currentType_, Localization, the preference store and currentName_.
 * Start-up reads the stored number and applies it without writing it back, while SetLanguage
 * applies, stores and saves. NextLanguage and LastLanguage both go through Toggle and then
 * SetLanguage.
 */
#include "framework/localization/GameLanguageManager.h"

#include "engine/prefs/PreferenceStore.h"
#include "framework/localization/Localization.h"

namespace Vantor {

ENGINE_REGISTER(GameLanguageManager)

SceneInstance<GameLanguageManager> GameLanguageManager::instance_;

GameLanguageManager* GameLanguageManager::Instance() { return instance_.Get(); }

void GameLanguageManager::OnCreated() { instance_.Set(this); }

void GameLanguageManager::OnStarted() {
    const int stored = engine::PreferenceStore::Instance().GetInt(kPreferenceKey, static_cast<int>(Language::CHS));
    // A number that names no language would stop Localization; it counts as no choice.
    currentType_ = LanguageFromNumber(stored).value_or(Language::CHS);
    Localization::Instance().SetLanguage(currentType_);
    UpdateName();
}

void GameLanguageManager::SetLanguage(Language type) {
    // Tested before anything is assigned, so a refused language leaves the type, the preference
    // and the name alone.
    if (type != Language::CHS && type != Language::ENU) return;
    currentType_ = type;
    Localization::Instance().SetLanguage(type);
    engine::PreferenceStore& preferences = engine::PreferenceStore::Instance();
    preferences.SetInt(kPreferenceKey, static_cast<int>(type));
    preferences.Save();
    UpdateName();
}

void GameLanguageManager::NextLanguage(Language type) {
    currentType_ = Toggle(type);
    SetLanguage(currentType_);
}

void GameLanguageManager::LastLanguage(Language type) {
    currentType_ = Toggle(type);
    SetLanguage(currentType_);
}

// With two languages, next and last are the same step: CHS gives ENU, and ENU gives CHS.
Language GameLanguageManager::Toggle(Language type) {
    switch (type) {
        case Language::CHS: return Language::ENU;
        case Language::ENU: return Language::CHS;
        default: return type;
    }
}

// The name is looked up through Localization, so both callers set its language first.
void GameLanguageManager::UpdateName() {
    currentName_ = Localization::Instance().Get(currentType_ == Language::CHS ? "Language_Name_CHS" : "Language_Name_ENU");
}

}  // namespace Vantor
