#pragma once
// CharacterValidator: a TextInput's check of each character the player types, as an object a view
// model can hold in a property and a binding can hand to the input. It is given the text so far,
// the position (in characters) where the new one would go and the character, and returns the
// character to insert, or 0 to refuse it.

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

class CharacterValidator : public Object {
    ENGINE_OBJECT(CharacterValidator, Object)
public:
    using Check = std::function<char32_t(std::string_view text, size_t position, char32_t added)>;

    CharacterValidator() = default;
    explicit CharacterValidator(Check check) : check_(std::move(check)) {}

    // Without a check every character is taken.
    char32_t Validate(std::string_view text, size_t position, char32_t added) const {
        return check_ ? check_(text, position, added) : added;
    }

private:
    Check check_;
};

}  // namespace engine
