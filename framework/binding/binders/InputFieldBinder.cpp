/*
 * Couples a text input widget to a view model through two properties the binder exposes itself,
 * Text and ValidateInput, whose setters forward to the widget. OnStarted finds the widget first,
 * then makes and adds the bindings, and last hooks the widget's event that carries typed text
 * back.
 */
#include "framework/binding/binders/InputFieldBinder.h"

#include <utility>

namespace Vantor {

ENGINE_REGISTER(InputFieldBinder)

void InputFieldBinder::Describe(engine::TypeBuilder<InputFieldBinder>& t) {
    t.Field("textPath", &InputFieldBinder::textPath_);
    t.Field("validateInputPath", &InputFieldBinder::validateInputPath_);
    t.Field("updateSourceTrigger", &InputFieldBinder::updateSourceTrigger_);
    t.Property("Text", &InputFieldBinder::Text, &InputFieldBinder::SetText);
    t.Property("ValidateInput", &InputFieldBinder::ValidateInput, &InputFieldBinder::SetValidateInput);
}

void InputFieldBinder::OnStarted() {
    target_ = RequireWidget<engine::TextInput>("Require TextInput Component");
    if (!target_) return;
    Binding& text = MakeBinding(textPath_, this, "Text");
    if (!validateInputPath_.empty()) {
        MakeBinding(validateInputPath_, this, "ValidateInput").SetFlags(Binding::ControlFlags::ResetTargetValue);
    }
    AddBindings();
    // Just one of the two events is hooked, so with EditEnd the source keeps its old text while
    // the player is still typing.
    if (updateSourceTrigger_ == UpdateSourceTrigger::EditEnd) WriteBackOn(target_->EditEnded, text);
    else WriteBackOn(target_->TextChanged, text);
}

std::optional<std::string> InputFieldBinder::Text() const {
    const engine::TextInput* input = target_.Get();
    // No value means the widget is gone, which keeps that case apart from an empty text.
    if (!input) return std::nullopt;
    return input->Text();
}

void InputFieldBinder::SetText(std::optional<std::string> text) {
    if (engine::TextInput* input = target_.Get()) input->SetText(text.value_or(std::string()));
}

void InputFieldBinder::SetValidateInput(engine::CharacterValidator* validator) {
    engine::TextInput* input = target_.Get();
    // Only the validator this binder installed is taken away; one set by other code stays.
    if (input && validator_ && input->Validator() == validator_.Get()) input->SetValidator(nullptr);
    // Must follow the check above, which needs the previous validator. It is stored even without a
    // widget, so ValidateInput still returns the last one written.
    validator_ = validator;
    if (input && validator) input->SetValidator(validator);
}

}  // namespace Vantor
