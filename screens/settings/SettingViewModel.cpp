/*
 * Turns two stored slider steps into the chat's delays and offers both to bindings. On creation
 * the steps are read from the preference store and sent through the same setters the screen uses,
 * so loading and editing follow one path: remember the step, look up its delay, store the step.
 * The binding source is added later, at start, when the delays have been worked out.
 */
#include "screens/settings/SettingViewModel.h"

#include <array>

#include "data/common/SettingPreferenceKeys.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/binding/BindUtility.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SettingViewModel)

Vantor::SceneInstance<SettingViewModel> SettingViewModel::instance_;

namespace {

// The index is the step, so a higher step means a shorter wait: step 0 gives 7 seconds, step 2
// gives 1.
constexpr std::array<float, 3> kAutoSkipDelays = {7.0f, 4.0f, 1.0f};
constexpr std::array<float, 3> kPerWordDelays = {0.7f, 0.3f, 0.1f};
constexpr float kDefaultStep = 1;

// The delay of a whole step 0, 1 or 2; any other step keeps the current one.
float DelayOfStep(const std::array<float, 3>& delays, float step, float current) {
    for (size_t index = 0; index < delays.size(); ++index) {
        // Exact comparison is sound because 0, 1 and 2 have exact float values; a step of 1.5
        // matches none and falls through to the current delay.
        if (step == static_cast<float>(index)) return delays[index];
    }
    return current;
}

}  // namespace

void SettingViewModel::Describe(engine::TypeBuilder<SettingViewModel>& t) {
    // Writing a delay directly changes neither its step nor the store, so the next load replaces
    // it.
    t.Property("AutoSkipDelay", &SettingViewModel::AutoSkipDelay, &SettingViewModel::SetAutoSkipDelay);
    t.Property("PerWordDelay", &SettingViewModel::PerWordDelay, &SettingViewModel::SetPerWordDelay);
    t.Property("SkipSpeedVolume", &SettingViewModel::SkipSpeedVolume, &SettingViewModel::SetSkipSpeedVolume);
    t.Property("ShowWordsSpeedVolume", &SettingViewModel::ShowWordsSpeedVolume,
               &SettingViewModel::SetShowWordsSpeedVolume);
}

void SettingViewModel::GetPreferences() {
    const engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    SetSkipSpeedVolume(store.GetFloat(SettingPreferenceKeys::AutoSkipVolumeKey, kDefaultStep));
    SetShowWordsSpeedVolume(store.GetFloat(SettingPreferenceKeys::ShowWordsVolumeKey, kDefaultStep));
}

void SettingViewModel::SetSkipSpeedVolume(float step) {
    skipSpeedVolume_ = step;
    // If the first step loaded is out of range, such as 5, the delay keeps its initial 0.
    autoSkipDelay_ = DelayOfStep(kAutoSkipDelays, step, autoSkipDelay_);
    engine::PreferenceStore::Instance().SetFloat(SettingPreferenceKeys::AutoSkipVolumeKey, step);
}

void SettingViewModel::SetShowWordsSpeedVolume(float step) {
    showWordsSpeedVolume_ = step;
    perWordDelay_ = DelayOfStep(kPerWordDelays, step, perWordDelay_);
    engine::PreferenceStore::Instance().SetFloat(SettingPreferenceKeys::ShowWordsVolumeKey, step);
}

void SettingViewModel::OnCreated() {
    instance_.Set(this);
    GetPreferences();
}

void SettingViewModel::OnStarted() { Vantor::BindUtility::AddSource(this, SourceName); }

void SettingViewModel::OnDisabled() { instance_.Clear(this); }

// The source outlasts a disable and goes only here, whereas the instance is already given up in
// OnDisabled.
void SettingViewModel::OnDestroyed() { Vantor::BindUtility::RemoveSource(this); }

}  // namespace Vantor::Quillan
