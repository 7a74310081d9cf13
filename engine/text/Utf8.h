#pragma once
// UTF-8 one character (code point) at a time, for widgets that edit text by the character.
// Malformed text reads as U+FFFD, so a walk always moves on: a byte that starts no whole sequence
// (a stray continuation byte, the start of a truncated one) as one each, a whole sequence that is
// no character (overlong, a surrogate, beyond U+10FFFF) as one for the sequence.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    static constexpr char32_t kReplacement = U'\uFFFD';

    // The first character of text, which is then left holding the rest; text must not be empty.
    static char32_t TakeFirst(std::string_view& text);
    // Appends the character's bytes; one that is no character (a surrogate, beyond U+10FFFF) as U+FFFD.
    static void Append(std::string& out, char32_t character);
    static size_t CountCharacters(std::string_view text);
};

}  // namespace engine
