/*
 * Edits a UTF-8 text at its end, one whole character at a time. BeginEdit opens the edit that Type
 * and Erase require, and EndEdit closes it.
 */
#include "engine/widgets/TextInput.h"

#include "engine/core/TypeBuilder.h"
#include "engine/text/Utf8.h"

namespace engine {

ENGINE_REGISTER(TextInput)

void TextInput::Describe(TypeBuilder<TextInput>& t) {
    t.Property("text", &TextInput::Text, &TextInput::SetText);
    t.Field("validator", &TextInput::validator_);
    t.Event("TextChanged", &TextInput::TextChanged);
    t.Event("EditEnded", &TextInput::EditEnded);
}

void TextInput::BeginEdit() {
    if (TakesInput()) editing_ = true;
}

void TextInput::Type(std::string_view typed) {
    if (!editing_ || !TakesInput()) return;
    while (!typed.empty()) {
        char32_t character = Utf8::TakeFirst(typed);
        if (const CharacterValidator* validator = Validator()) {
            // The validator gets the length in characters, not bytes, and sees the text with the
            // earlier characters of the same call already in it.
            character = validator->Validate(text_, Utf8::CountCharacters(text_), character);
        }
        // Zero means refused: nothing is added or raised, and the loop goes on with the next
        // character.
        if (character == 0) continue;
        Utf8::Append(text_, character);
        TextChanged.Raise(text_);
    }
}

void TextInput::Erase() {
    if (!editing_ || !TakesInput() || text_.empty()) return;
    // Steps back over continuation bytes (10xxxxxx) to the character's first byte: for C3 A9, last
    // goes from 1 to 0 and both bytes go.
    size_t last = text_.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(text_[last]) & 0xC0) == 0x80) --last;
    text_.erase(last);
    TextChanged.Raise(text_);
}

void TextInput::EndEdit() {
    if (!editing_) return;
    editing_ = false;
    EditEnded.Raise(text_);
}

}  // namespace engine
