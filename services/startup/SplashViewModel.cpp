#include "services/startup/SplashViewModel.h"

#include "engine/core/TypeBuilder.h"
#include "framework/binding/BindUtility.h"
#include "framework/screens/CompanionControllerHook.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SplashViewModel)

Vantor::SceneInstance<SplashViewModel> SplashViewModel::instance_;

void SplashViewModel::Describe(engine::TypeBuilder<SplashViewModel>& t) {
    t.Property("SplashOpenTrigger", &SplashViewModel::SplashOpenTrigger);
    t.Property("SplashCloseTrigger", &SplashViewModel::SplashCloseTrigger);
}

void SplashViewModel::SplashOpen() { splashOpenTrigger_->SetTrigger(); }

void SplashViewModel::SplashClose() {
    splashCloseTrigger_->SetTrigger();
    Vantor::CompanionControllerHook::Current().SetIsLoading(true);
}

void SplashViewModel::OnCreated() { instance_.Set(this); }

void SplashViewModel::OnStarted() { Vantor::BindUtility::AddSource(this, SourceName); }

void SplashViewModel::OnDisabled() { instance_.Clear(this); }

void SplashViewModel::OnDestroyed() { Vantor::BindUtility::RemoveSource(this); }

}  // namespace Vantor::Quillan
