/*
 * Lays a text out in stages that hand results on through the object's own buffers. Read fills
 * chars_ and advances_, BreakLines cuts them into lines_, Place turns the lines that are kept into
 * quads_, and MakePlainTextAndRuns derives the tagless text and its coloured runs. Build runs them
 * in that order after ChooseSize has settled the font size, which may itself read and break the
 * text many times. The preferred-size queries use the first two stages only, so they overwrite
 * chars_, advances_ and lines_ but leave the quads and runs of the last Build.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Stands in for an inline image in the break rules; IsCjk accepts it, so a line may break beside
// an image.
constexpr char32_t kImage = U'\uFFFC';
// Absorbs rounding in summed advances, so a text exactly as wide or high as its box still fits.
constexpr float kFitSlack = 0.001f;
constexpr int32_t kLargestAutoSize = 500;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) || c == kImage;
}

bool IsClosing(char32_t c) {
    constexpr std::u32string_view closing = U"，。！？、；：）」』》〉】〕”’…．,.!?;:)]}％%";
    return closing.find(c) != std::u32string_view::npos;
}

bool IsOpening(char32_t c) {
    constexpr std::u32string_view opening = U"（「『《〈【〔“‘([{";
    return opening.find(c) != std::u32string_view::npos;
}

// Whether a line may end between two shown characters.
bool MayBreakBetween(char32_t before, char32_t after) {
    // Tested first, so it outranks spaces: "a ," offers no break between the space and the comma.
    if (IsClosing(after) || IsOpening(before)) return false;
    // In a run of spaces only the place after the last one counts, so the spaces stay on the line
    // they end.
    if (IsSpace(before)) return !IsSpace(after);
    if (IsSpace(after)) return false;
    return IsCjk(after) || IsCjk(before);
}

}  // namespace

// TextCache compares these settings to decide on a rebuild, so a label property that affects
// layout has to be copied here to be noticed.
TextSettings TextSettings::Of(const Label& label) {
    TextSettings settings;
    settings.fontSize = label.FontSize();
    settings.alignment = label.GetAlignment();
    settings.horizontalOverflow = label.GetHorizontalOverflow();
    settings.verticalOverflow = label.GetVerticalOverflow();
    settings.lineSpacing = label.LineSpacing();
    settings.colour = label.GetColour();
    settings.autoSize = label.AutoSize();
    settings.autoSizeMin = label.AutoSizeMin();
    settings.autoSizeMax = label.AutoSizeMax();
    return settings;
}

// Keeps advances_ parallel to chars_, index for index. Advances depend on the size, so another
// size needs another Read.
void TextLayout::Read(std::string_view text, int32_t size, IFontMetrics& metrics) {
    RichText::Parse(text, chars_);
    advances_.resize(chars_.size());
    for (size_t i = 0; i < chars_.size(); ++i) {
        const RichChar& entry = chars_[i];
        switch (entry.kind) {
            case RichKind::Tag: advances_[i] = 0; break;
            case RichKind::Image: advances_[i] = static_cast<float>(size); break;
            case RichKind::Shown:
                advances_[i] = entry.character == U'\n' ? 0 : metrics.Advance(entry.character, size);
                break;
        }
    }
}

// Measures the half-open range from first to end. Trailing tags are skipped too, so spaces ahead
// of a closing tag are still trimmed; spaces at the start of a line count.
float TextLayout::LineWidth(size_t first, size_t end) const {
    // Spaces at the end of a line hang past it.
    while (end > first && (chars_[end - 1].kind == RichKind::Tag ||
                           (chars_[end - 1].kind == RichKind::Shown &&
                            (IsSpace(chars_[end - 1].character) || chars_[end - 1].character == U'\n')))) {
        --end;
    }
    float width = 0;
    for (size_t i = first; i < end; ++i) width += advances_[i];
    return width;
}

// Greedy: each line takes what it can, and the lines cover chars_ from start to end without gaps.
// With advances of 10 and width 35, "ab cd" reaches x = 30 after the space; 'c' would make 40, so
// the cut falls at 3 and the lines are [0, 3) and [3, 5), both 20 wide.
void TextLayout::BreakLines(float width, bool wrap) {
    lines_.clear();
    size_t lineStart = 0;
    size_t breakAt = 0;  // 0: no place to break on this line yet (a line never starts with a break)
    char32_t previous = 0;
    float x = 0;
    const auto shownAs = [this](size_t i) { return chars_[i].kind == RichKind::Image ? kImage : chars_[i].character; };
    for (size_t i = 0; i < chars_.size(); ++i) {
        // Skipping tags lets the break rules see the characters on either side of one as
        // neighbours.
        if (chars_[i].kind == RichKind::Tag) continue;
        const char32_t c = shownAs(i);
        if (c == U'\n') {
            // The newline belongs to the line it ends, so a text ending in one gets an empty last
            // line.
            lines_.push_back({lineStart, i + 1, LineWidth(lineStart, i + 1)});
            lineStart = i + 1;
            breakAt = 0;
            previous = 0;
            x = 0;
            continue;
        }
        if (previous != 0 && MayBreakBetween(previous, c)) breakAt = i;
        // Requiring a previous character gives every line at least one, even in a box narrower
        // than a glyph. Spaces never wrap; they hang past the edge.
        if (wrap && previous != 0 && !IsSpace(c) && x + advances_[i] > width + kFitSlack) {
            const size_t cut = breakAt > lineStart ? breakAt : i;
            lines_.push_back({lineStart, cut, LineWidth(lineStart, cut)});
            lineStart = cut;
            breakAt = 0;
            x = 0;
            previous = 0;
            // Counts again what moves down with the cut. In "ab cd" at width 45 the overflow comes
            // at 'd', so 'c' is carried over and x restarts at 10.
            for (size_t j = cut; j < i; ++j) {
                x += advances_[j];
                if (chars_[j].kind != RichKind::Tag) previous = shownAs(j);
            }
        }
        x += advances_[i];
        previous = c;
    }
    // Runs for an empty text too, which therefore has one empty line.
    lines_.push_back({lineStart, chars_.size(), LineWidth(lineStart, chars_.size())});
}

// Spacing scales only the steps between lines: three lines of height 20 at spacing 1.5 take 20 + 2
// * 20 * 1.5 = 80.
float TextLayout::TextHeight(size_t lines, const LineMetrics& line, float spacing) const {
    if (lines == 0) return 0;
    const float height = line.ascent + line.descent;
    return height + static_cast<float>(lines - 1) * height * spacing;
}

float TextLayout::PreferredWidth(std::string_view text, int32_t size, IFontMetrics& metrics) {
    Read(text, size, metrics);
    BreakLines(0, false);
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    return widest;
}

float TextLayout::PreferredHeight(std::string_view text, const TextSettings& settings, float width,
                                  IFontMetrics& metrics) {
    // Measures at fontSize even when autoSize is set.
    Read(text, settings.fontSize, metrics);
    BreakLines(width, settings.horizontalOverflow == HorizontalOverflow::Wrap);
    return TextHeight(lines_.size(), metrics.Line(settings.fontSize), settings.lineSpacing);
}

// Tries sizes downwards and returns the first that fits in both directions. The minimum is never
// measured: it is the fallback, even if the text overflows at it. A minimum above the maximum
// yields the maximum, so 30 to 20 gives 20.
int32_t TextLayout::ChooseSize(std::string_view text, const TextSettings& settings, const Rectangle& box,
                               IFontMetrics& metrics) {
    if (!settings.autoSize) return settings.fontSize;
    const bool wrap = settings.horizontalOverflow == HorizontalOverflow::Wrap;
    // Each size tried is a layout, so a range from scene data cannot run away.
    const int32_t largest = std::clamp(settings.autoSizeMax, 1, kLargestAutoSize);
    for (int32_t size = largest; size > settings.autoSizeMin; --size) {
        Read(text, size, metrics);
        BreakLines(box.width, wrap);
        bool fits = TextHeight(lines_.size(), metrics.Line(size), settings.lineSpacing) <= box.height + kFitSlack;
        for (const Line& line : lines_) fits = fits && line.width <= box.width + kFitSlack;
        if (fits) return size;
    }
    return std::clamp(settings.autoSizeMin, 1, largest);
}

void TextLayout::Build(std::string_view text, const TextSettings& settings, const Rectangle& box,
                       IFontMetrics& metrics) {
    fontSize_ = ChooseSize(text, settings, box, metrics);
    // Needed even after ChooseSize, whose buffers may hold a different size from the one it
    // returned.
    Read(text, fontSize_, metrics);
    BreakLines(box.width, settings.horizontalOverflow == HorizontalOverflow::Wrap);
    Place(settings, box, metrics);
    MakePlainTextAndRuns();
}

void TextLayout::Place(const TextSettings& settings, const Rectangle& box, IFontMetrics& metrics) {
    const LineMetrics line = metrics.Line(fontSize_);
    const float lineHeight = line.ascent + line.descent;
    const float pitch = lineHeight * settings.lineSpacing;
    size_t shownLines = lines_.size();
    if (settings.verticalOverflow == VerticalOverflow::Truncate) {
        // Drops whole lines from the end, down to none when the box is lower than a single line.
        while (shownLines > 0 && TextHeight(shownLines, line, settings.lineSpacing) > box.height + kFitSlack) {
            --shownLines;
        }
    }
    const float height = TextHeight(shownLines, line, settings.lineSpacing);
    const float vertical = AlignmentFraction(settings.alignment, 1);
    const float horizontal = AlignmentFraction(settings.alignment, 0);
    // With y up, the free height is shared out from the upper edge: a box from 0 to 100, a text 40
    // high and a fraction of 0.5 put the top at 70.
    const float top = box.y + box.height - (box.height - height) * vertical;

    quads_.clear();
    for (size_t l = 0; l < shownLines; ++l) {
        const Line& span = lines_[l];
        const float baseline = top - static_cast<float>(l) * pitch - line.ascent;
        // The width leaves out trailing spaces, so they don't push centred or right-aligned text
        // sideways.
        float x = box.x + (box.width - span.width) * horizontal;
        for (size_t i = span.first; i < span.end; ++i) {
            const RichChar& entry = chars_[i];
            CharQuad quad;
            quad.character = entry.character;
            quad.colour = entry.coloured ? entry.colour : settings.colour;
            const float right = x + advances_[i];
            if (entry.kind == RichKind::Tag) {
                quad.corners.fill({x, baseline});
            } else {
                quad.corners = {Vector2{x, baseline + line.ascent}, Vector2{right, baseline + line.ascent},
                                Vector2{right, baseline - line.descent}, Vector2{x, baseline - line.descent}};
            }
            quad.hasGlyph = entry.kind == RichKind::Shown && entry.character != U'\n' && !IsSpace(entry.character);
            // The lines are contiguous from character 0, so quads_[i] belongs to chars_[i];
            // MakePlainTextAndRuns relies on that.
            quads_.push_back(quad);
            x = right;
        }
    }
}

void TextLayout::MakePlainTextAndRuns() {
    plain_.clear();
    plainOffsets_.resize(chars_.size());
    for (size_t i = 0; i < chars_.size(); ++i) {
        // Taken before appending, so a tag or image shares the offset of the next shown character.
        // In "é<color=red>b" the tag's entries and 'b' are all at byte 2.
        plainOffsets_[i] = plain_.size();
        if (chars_[i].kind == RichKind::Shown) Utf8::Append(plain_, chars_[i].character);
    }
    const auto endOf = [this](size_t i) { return i + 1 < chars_.size() ? plainOffsets_[i + 1] : plain_.size(); };
    runs_.clear();
    bool open = false;
    // Goes over the quads, not the characters, so truncated lines are in the plain text but in no
    // run.
    for (size_t i = 0; i < quads_.size(); ++i) {
        const CharQuad& quad = quads_[i];
        const bool shown = chars_[i].kind == RichKind::Shown && quad.character != U'\n';
        const bool newLine = i > 0 && quads_[i - 1].corners[0].y != quad.corners[0].y;
        if (!shown) {
            if (chars_[i].kind != RichKind::Tag) open = false;
            continue;
        }
        const Rectangle rect = Rectangle::FromCorners(quad.corners[3], quad.corners[1]);
        if (open && !newLine && runs_.back().colour == quad.colour) {
            TextRun& run = runs_.back();
            // Grows to the right only; the run keeps the origin and height of its first character.
            run.rect = Rectangle::FromCorners(run.rect.Min(), Vector2{rect.x + rect.width, run.rect.y + run.rect.height});
            run.textLength = endOf(i) - run.textStart;
            continue;
        }
        runs_.push_back({quad.colour, rect, plainOffsets_[i], endOf(i) - plainOffsets_[i]});
        open = true;
    }
}

}  // namespace engine
