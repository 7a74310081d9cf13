#pragma once
// TextLayout: places a label's characters in its rectangle. Build reads the rich text (RichText.h),
// breaks it into lines and yields one quad per character of the text as given, tags included,
// with its corners top-left, top-right, bottom-right, bottom-left, so that a character is found by
// its position in the text; a tag's characters get empty quads (all four corners at one point).
// Characters on lines cut off below the rectangle get no quad, so the list may end early.
//
// Lines break where a reader expects: after spaces, and before or after any CJK character, never
// before closing punctuation (，。！？、；：）」』 and their Latin kin) nor after opening
// punctuation; a Latin word longer than a line is cut where it overflows. A newline breaks the
// line. A transparent span still takes its room. The layout object keeps its buffers, so building
// the same text again allocates nothing.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Colour.h"
#include "engine/core/Rectangle.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/widgets/Alignment.h"
#include "engine/widgets/Label.h"

namespace engine {

struct TextSettings {
    int32_t fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1;
    Colour colour{1, 1, 1, 1};
    // With autoSize the largest size from autoSizeMin to autoSizeMax whose text fits is used.
    bool autoSize = false;
    int32_t autoSizeMin = 10;
    int32_t autoSizeMax = 40;

    static TextSettings Of(const Label& label);
    bool operator==(const TextSettings&) const = default;
};

struct CharQuad {
    std::array<Vector2, 4> corners;  // top-left, top-right, bottom-right, bottom-left
    Colour colour;
    char32_t character = 0;
    bool hasGlyph = false;  // a character to draw: not a tag, an image's place, a space or a newline
};

// Consecutive characters of one colour on one line.
struct TextRun {
    Colour colour;
    Rectangle rect;
    size_t textStart = 0;  // bytes into PlainText()
    size_t textLength = 0;
};

class TextLayout {
public:
    void Build(std::string_view text, const TextSettings& settings, const Rectangle& box, IFontMetrics& metrics);

    const std::vector<CharQuad>& Quads() const { return quads_; }
    const std::vector<TextRun>& Runs() const { return runs_; }
    // The text without its tags (an image's place left out).
    const std::string& PlainText() const { return plain_; }
    // The size used: the settings' own, or the one autoSize chose.
    int32_t FontSize() const { return fontSize_; }

    // The width of the longest line when nothing wraps, and the height at a given width.
    float PreferredWidth(std::string_view text, int32_t size, IFontMetrics& metrics);
    float PreferredHeight(std::string_view text, const TextSettings& settings, float width, IFontMetrics& metrics);

private:
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
    };

    void Read(std::string_view text, int32_t size, IFontMetrics& metrics);
    void BreakLines(float width, bool wrap);
    float LineWidth(size_t first, size_t end) const;
    float TextHeight(size_t lines, const LineMetrics& line, float spacing) const;
    int32_t ChooseSize(std::string_view text, const TextSettings& settings, const Rectangle& box, IFontMetrics& metrics);
    void Place(const TextSettings& settings, const Rectangle& box, IFontMetrics& metrics);
    void MakePlainTextAndRuns();

    std::vector<RichChar> chars_;
    std::vector<float> advances_;
    std::vector<Line> lines_;
    std::vector<CharQuad> quads_;
    std::vector<TextRun> runs_;
    std::vector<size_t> plainOffsets_;  // per character, its byte in plain_
    std::string plain_;
    int32_t fontSize_ = 0;
};

}  // namespace engine
