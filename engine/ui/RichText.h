#pragma once
// RichText: a label's text read character by character, with the tags the game's texts carry.
// Every character of the text as given becomes one entry, tags included, so a position in the
// text (counted in characters) finds its entry; a byte sequence that is no UTF-8 character is one
// entry of U+FFFD. Tags:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color="#RRGGBBAA"> <color=red> ... </color>
//       colour the characters between them (nested tags stack);
//   <quad name=... />  an inline image's place: its first character takes the room of one
//       character and shows nothing (an effect puts a picture over it), the rest are tag characters.
// An incomplete or unknown tag, or a </color> with no colour open, is shown as it is written.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Colour.h"

namespace engine {

enum class RichKind : uint8_t { Shown, Tag, Image };

struct RichChar {
    char32_t character = 0;
    RichKind kind = RichKind::Shown;
    bool coloured = false;  // colour holds the tag's colour; otherwise the label's own
    Colour colour;
};

class RichText {
public:
    // Fills out (cleared first) with one entry per character of text.
    static void Parse(std::string_view text, std::vector<RichChar>& out);
    // "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
    static std::optional<Colour> ParseColour(std::string_view text);
};

}  // namespace engine
