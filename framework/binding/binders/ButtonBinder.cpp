/*
 * Connects a bound command to a button in two ways: OnFrame polls CanExecute to set the button's
 * state, and a click runs the command. Both get the command through BoundCommand, so neither acts
 * while the binding is unbound.
 */
#include "framework/binding/binders/ButtonBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(ButtonBinder)

void ButtonBinder::Describe(engine::TypeBuilder<ButtonBinder>& t) {
    t.Field("path", &ButtonBinder::path_);
    t.Property("Command", &ButtonBinder::Command, &ButtonBinder::SetCommand);
    t.Event("interactableEvent", &ButtonBinder::interactableEvent);
}

void ButtonBinder::OnStarted() {
    button_ = RequireWidget<engine::Button>("Require Button Component");
    if (!button_) return;
    binding_ = &MakeBinding(path_, this, "Command");
    binding_->SetFlags(Binding::ControlFlags::ResetTargetValue);
    AddBindings();
    click_ = button_->Clicked.SubscribeScoped([this] { OnButtonClick(); });
}

ICommand* ButtonBinder::BoundCommand() const { return binding_ && binding_->IsBound() ? command_.Get() : nullptr; }

void ButtonBinder::OnFrame() {
    ICommand* command = BoundCommand();
    engine::Button* button = button_.Get();
    if (!command || !button) return;
    const bool canExecute = command->CanExecute();
    // Without this return, interactableEvent would be raised every frame rather than on changes.
    if (button->Interactable() == canExecute) return;
    button->SetInteractable(canExecute);
    interactableEvent.Raise();
}

void ButtonBinder::OnButtonClick() {
    ICommand* command = BoundCommand();
    // CanExecute is asked again because the button's state dates from the last OnFrame, and the
    // command's answer may have changed since.
    if (!command || !command->CanExecute()) return;
    command->Execute();
    OnExecuted();
}

}  // namespace Vantor
