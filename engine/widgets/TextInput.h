#pragma once
// TextInput: a field the player types a text into. The player's keyboard, through the driver or a
// test, begins an edit (BeginEdit), types (Type: each character goes to the end of the text through
// the validator, when one is set, which may change or refuse it), erases the last character
// (Erase) and ends the edit (EndEdit). Every change the player makes raises TextChanged with the
// new text; the end of an edit raises EditEnded with the text. Setting Text (from code, a binding
// or a scene) is silent. Typing needs the input to take input; text is UTF-8.

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/widgets/CharacterValidator.h"
#include "engine/widgets/Interactive.h"

namespace engine {

class TextInput : public Interactive {
    ENGINE_OBJECT(TextInput, Interactive)
public:
    Event<const std::string&> TextChanged;
    Event<const std::string&> EditEnded;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text) { text_.assign(text); }
    CharacterValidator* Validator() const { return validator_.Get(); }
    void SetValidator(CharacterValidator* validator) { validator_ = validator; }
    bool IsEditing() const { return editing_; }

    void BeginEdit();
    void Type(std::string_view typed);
    void Erase();
    void EndEdit();

private:
    static void Describe(TypeBuilder<TextInput>& t);

    std::string text_;
    Ref<CharacterValidator> validator_;
    bool editing_ = false;
};

}  // namespace engine
