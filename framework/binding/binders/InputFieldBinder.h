#pragma once
// InputFieldBinder: binds the TextInput on its object: textPath to its text (null written as
// empty), and validateInputPath (when set) to its character validator, which the binder installs
// in place of the one it installed before (null removes it; the view model going away removes it
// too). The player's typing writes the text back on every change (ValueChanged) or only when the
// edit ends (EditEnd), as updateSourceTrigger says.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/widgets/CharacterValidator.h"
#include "engine/widgets/TextInput.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class InputFieldBinder final : public Binder {
    ENGINE_OBJECT(InputFieldBinder, Binder)
public:
    enum class UpdateSourceTrigger : int32_t { ValueChanged = 0, EditEnd = 1 };

    std::optional<std::string> Text() const;
    void SetText(std::optional<std::string> text);
    engine::CharacterValidator* ValidateInput() const { return validator_.Get(); }
    void SetValidateInput(engine::CharacterValidator* validator);

protected:
    void OnStarted() override;

private:
    static void Describe(engine::TypeBuilder<InputFieldBinder>& t);

    std::string textPath_;
    std::string validateInputPath_;
    UpdateSourceTrigger updateSourceTrigger_ = UpdateSourceTrigger::ValueChanged;
    engine::Ref<engine::TextInput> target_;
    engine::Ref<engine::CharacterValidator> validator_;
};

ENGINE_ENUM(InputFieldBinder::UpdateSourceTrigger, ValueChanged, EditEnd)

}  // namespace Vantor
