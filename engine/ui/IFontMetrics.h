#pragma once
// IFontMetrics: how wide a character is and how tall a line is, at a font size, in the units the
// text is laid out in (canvas units: a size-40 font is 40 units tall). The toolkit lays every text
// out through one: the font's own (engine/render/TtfFontMetrics) in the game, headless or not, and
// FixedWidthMetrics in tests that reason about positions.

#include <cstdint>

namespace engine {

struct LineMetrics {
    float ascent = 0;   // from the baseline up to the top of the line
    float descent = 0;  // from the baseline down to the bottom of the line, positive
};

class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    virtual float Advance(char32_t character, int32_t size) = 0;
    virtual LineMetrics Line(int32_t size) = 0;
};

}  // namespace engine
