/*
 * Times a button press and runs a bound command at most once for it. OnPointerDown stores the
 * start time and sets isStart_; OnFrame or OnPointerUp then uses the press up, depending on the
 * command's Compare.
 */
#include "framework/binding/binders/HoldButtonBinder.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneRuntime.h"

namespace Vantor {

ENGINE_REGISTER(HoldButtonBinder)

void HoldButtonBinder::Describe(engine::TypeBuilder<HoldButtonBinder>& t) {
    t.Field("path", &HoldButtonBinder::path_);
    t.Property("Command", &HoldButtonBinder::Command, &HoldButtonBinder::SetCommand);
}

void HoldButtonBinder::OnStarted() {
    engine::Button* button = RequireWidget<engine::Button>("Require Button Component");
    if (!button) return;
    binding_ = &MakeBinding(path_, this, "Command");
    binding_->SetFlags(Binding::ControlFlags::ResetTargetValue);
    AddBindings();
    down_ = button->PointerDown.SubscribeScoped([this](engine::Vector2 at) { OnPointerDown(at); });
    up_ = button->PointerUp.SubscribeScoped([this](engine::Vector2 at) { OnPointerUp(at); });
}

double HoldButtonBinder::Held() const { return GetRuntime().GetTime().GameSeconds() - lastTime_; }

void HoldButtonBinder::OnPointerDown(engine::Vector2) {
    isStart_ = true;
    lastTime_ = GetRuntime().GetTime().GameSeconds();
}

void HoldButtonBinder::OnFrame() {
    IHoldCommand* command = command_.Get();
    if (!binding_ || !binding_->IsBound() || !command || !isStart_ || command->Compare() != ECompare::Greater) return;
    if (Held() <= command->DelayTime()) return;
    // Cleared before Execute, so later frames of the same press do not run the command again.
    isStart_ = false;
    command->Execute();
}

void HoldButtonBinder::OnPointerUp(engine::Vector2) {
    IHoldCommand* command = command_.Get();
    // Worked out before isStart_ is cleared. A press held exactly DelayTime counts as a tap here,
    // while OnFrame needs strictly more.
    const bool tap = isStart_ && command && command->Compare() == ECompare::Less && Held() <= command->DelayTime();
    isStart_ = false;
    if (tap) command->Execute();
}

}  // namespace Vantor
