#pragma once
// SplashViewModel: the curtain of the main scene, the bindable source "SplashViewModel" with two
// animator triggers that the scene's animator binders fire: SplashOpenTrigger uncovers the screen
// (the chat box, when a new story section starts) and SplashCloseTrigger covers it (the home
// screen unlocking a section, a memory recalled), which also marks the companion controller as
// loading (CompanionControllerHook) until the home screen's animation ends.
//
//     if (SplashViewModel* splash = SplashViewModel::Instance()) splash->SplashClose();
//
// The main scene holds exactly one. Instance is the one created last, else the first in the
// loaded scenes; null, with "Can not find SplashViewModel instance" logged, when there is none.

#include <memory>

#include "engine/core/Object.h"
#include "framework/binding/AnimatorTrigger.h"
#include "framework/binding/BindableComponent.h"
#include "framework/utility/SceneInstance.h"

namespace Vantor::Quillan {

class SplashViewModel : public Vantor::BindableComponent {
    ENGINE_OBJECT(SplashViewModel, Vantor::BindableComponent)
public:
    static constexpr const char* SourceName = "SplashViewModel";

    static SplashViewModel* Instance() { return instance_.Get(); }

    Vantor::AnimatorTrigger* SplashOpenTrigger() const { return splashOpenTrigger_.get(); }
    Vantor::AnimatorTrigger* SplashCloseTrigger() const { return splashCloseTrigger_.get(); }

    void SplashOpen();
    void SplashClose();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<SplashViewModel>& t);

    static Vantor::SceneInstance<SplashViewModel> instance_;

    const std::unique_ptr<Vantor::AnimatorTrigger> splashOpenTrigger_ = std::make_unique<Vantor::AnimatorTrigger>();
    const std::unique_ptr<Vantor::AnimatorTrigger> splashCloseTrigger_ = std::make_unique<Vantor::AnimatorTrigger>();
};

}  // namespace Vantor::Quillan
