#pragma once
// SettingViewModel: the player's settings, kept in the preference store. So far it holds the two
// chat timings that the chat box reads: the typewriter's delay per character (game time) and the
// pause before the chat advances by itself (real time). Each is chosen by a step 0, 1 or 2 stored
// under its key; an absent key reads step 1, and the load writes both steps back.
//
//     const float perWord = SettingViewModel::Instance()->PerWordDelay();
//
// Instance is the one created last, else the first in the loaded scenes; null, with "Can not find
// SettingViewModel instance" logged, when there is none.

#include "engine/core/Object.h"
#include "framework/binding/BindableComponent.h"
#include "framework/utility/SceneInstance.h"

namespace Vantor::Quillan {

class SettingViewModel : public Vantor::BindableComponent {
    ENGINE_OBJECT(SettingViewModel, Vantor::BindableComponent)
public:
    static constexpr const char* SourceName = "SettingViewModel";

    static SettingViewModel* Instance() { return instance_.Get(); }

    // Seconds of real time before the chat advances by itself; 0 before the first load.
    float AutoSkipDelay() const { return autoSkipDelay_; }
    void SetAutoSkipDelay(float seconds) { autoSkipDelay_ = seconds; }
    // Seconds of game time per typed character; 0 before the first load.
    float PerWordDelay() const { return perWordDelay_; }
    void SetPerWordDelay(float seconds) { perWordDelay_ = seconds; }

    // Reads both steps from the preference store (step 1 when absent) and applies them.
    void GetPreferences();

    // A step 0, 1 or 2 sets its delay; any other value leaves the delay as it was. Either way the
    // step is stored under its key.
    float SkipSpeedVolume() const { return skipSpeedVolume_; }
    void SetSkipSpeedVolume(float step);
    float ShowWordsSpeedVolume() const { return showWordsSpeedVolume_; }
    void SetShowWordsSpeedVolume(float step);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<SettingViewModel>& t);

    static Vantor::SceneInstance<SettingViewModel> instance_;

    float skipSpeedVolume_ = 0;
    float showWordsSpeedVolume_ = 0;
    float autoSkipDelay_ = 0;
    float perWordDelay_ = 0;
};

}  // namespace Vantor::Quillan
