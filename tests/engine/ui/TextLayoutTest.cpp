// Text layout with the fixed-width metric (every character one font size wide): where lines
// break, what the tags do, and that every character of the text as given has its quad.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.h"
#include "engine/ui/FixedWidthMetrics.h"
#include "engine/ui/TextLayout.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetLayer.h"
#include "engine/widgets/WidgetRect.h"
#include "tests/support/ScreenFixture.h"

namespace {

using engine::CharQuad;
using engine::Rectangle;
using engine::TextLayout;
using engine::TextSettings;

// With the fixed-width metric this is both the width of a character and the height of a line, so
// expected positions are small multiples of 10.
constexpr int32_t kSize = 10;

TextSettings Settings() {
    TextSettings settings;
    settings.fontSize = kSize;
    // Keeps lines that do not fit the box's height, so a test that counts lines or quads loses
    // none unless it asks for truncation.
    settings.verticalOverflow = engine::VerticalOverflow::Overflow;
    return settings;
}

// The characters of each line, as UTF-8, from the quads (a line is a run of equal tops).
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    float top = 0;
    for (const CharQuad& quad : layout.Quads()) {
        // Leaves out spaces, tag characters and placeholders, which have no glyph. This is why the
        // expected lines below read goto and thesea without their spaces.
        if (!quad.hasGlyph) continue;
        // The first visible character opens a line whatever its top is, so the starting value of
        // top is not relied on. The exact comparison needs characters of one line to have
        // identical tops.
        if (lines.empty() || quad.corners[0].y != top) {
            lines.emplace_back();
            top = quad.corners[0].y;
        }
        engine::Utf8::Append(lines.back(), quad.character);
    }
    return lines;
}

// The width is given in characters, so 4 means a box 40 wide. The height of 1000 leaves room for
// 100 lines at the plain spacing.
TextLayout Build(std::string_view text, float widthInCharacters, TextSettings settings = Settings()) {
    engine::FixedWidthMetrics metrics;
    TextLayout layout;
    layout.Build(text, settings, Rectangle{0, 0, widthInCharacters * kSize, 1000}, metrics);
    return layout;
}

// Where a character may not start or end a line, its neighbour moves with it. At a width of 4,
// 你好你好 would fill the line and leave ， to start the next, so the second 好 goes down too and the
// first line holds three.
TEST(TextLayoutTest, LinesBreakWhereAReaderExpects) {
    struct Case {
        const char* what;
        const char* text;
        float width;
        std::vector<std::string> lines;
    } const cases[] = {
        {"a Latin word stays whole after Chinese", "我们去hello", 6, {"我们去", "hello"}},
        {"Latin words break at spaces", "go to the sea", 7, {"goto", "thesea"}},
        {"any Chinese character may start a line", "今天天气很好", 4, {"今天天气", "很好"}},
        {"closing punctuation never starts a line", "你好你好，世界", 4, {"你好你", "好，世界"}},
        {"nor 。 and the closing brackets", "一二三四。」五", 4, {"一二三", "四。」五"}},
        {"opening punctuation never ends a line", "一二三「四」", 4, {"一二三", "「四」"}},
        {"a word longer than the line is cut", "abcdefgh", 3, {"abc", "def", "gh"}},
        {"a newline breaks the line", "ab\ncd", 10, {"ab", "cd"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Lines(Build(c.text, c.width)), c.lines) << c.what;
    }
}

TEST(TextLayoutTest, ATransparentIndentTakesItsRoom) {
    // The chat box indents a line with a clear span.
    const std::string text = "<color=#FFFFFF00>缩进</color>文本";
    const TextLayout layout = Build(text, 20);
    // Quads are indexed by the character in the raw text, tags included: 17 for the opening tag, 2
    // for the indent and 8 for the closing one make 文 number 27. The indent is counted as 2
    // because size() would count its bytes.
    const size_t first = std::string("<color=#FFFFFF00>").size() + 2 + std::string("</color>").size();
    ASSERT_EQ(layout.Quads().size(), first + 2);
    EXPECT_FLOAT_EQ(layout.Quads()[first].corners[0].x, 2 * kSize) << "文 follows two clear characters";
    EXPECT_EQ(layout.PlainText(), "缩进文本");
    // Index 17 is the first character after the opening tag, 缩.
    EXPECT_EQ(layout.Quads()[17].colour.a, 0) << "the indent is clear";
}

// Each stretch of one colour becomes a run, the untagged w included, which has the default white.
// Eight digits carry an alpha, 80 being 128 of 255; six digits and a colour name leave it opaque.
TEST(TextLayoutTest, ColourTagsInTheirQuotedAndNamedForms) {
    const TextLayout layout = Build(R"(<color="#00FF0080">g</color><color=red>r</color><color=#0000FF>b</color>w)", 20);
    ASSERT_EQ(layout.Runs().size(), 4u);
    const std::vector<engine::Colour> expected = {
        {0, 1, 0, 128.0f / 255}, {1, 0, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(layout.Runs()[i].colour, expected[i]) << "run " << i;
        EXPECT_FLOAT_EQ(layout.Runs()[i].rect.x, static_cast<float>(i * kSize)) << "run " << i;
    }
    EXPECT_EQ(layout.PlainText(), "grbw");
}

// A tag that cannot be read is ordinary text, and so is a closing tag without a valid opening one.
// The texts are plain ASCII, so the byte count of the string equals the number of quads.
TEST(TextLayoutTest, IncompleteAndUnknownTagsAreShownAsWritten) {
    for (const char* text : {"<color=#12>x", "<color=red", "<b>x</b>", "a</color>b", "<color=nocolour>x</color>"}) {
        const TextLayout layout = Build(text, 40);
        EXPECT_EQ(layout.PlainText(), text);
        EXPECT_EQ(layout.Quads().size(), std::string_view(text).size());
        // A tag's characters would have empty quads; a glyph on the first character shows that the
        // text is drawn instead.
        EXPECT_TRUE(layout.Quads()[0].hasGlyph) << text;
    }
}

TEST(TextLayoutTest, ACharacterAfterATagIsFoundByItsRawPosition) {
    // An inline image's place, as the text widgets write it: a clear colour around a quad tag.
    const std::string open = R"(<color="#00000000">)";
    const std::string quad = "<quad name=Icon_jinbi />";
    const std::string text = "好" + open + quad + "</color>吗";
    const TextLayout layout = Build(text, 20);
    // 好 counts as one character, not as its three bytes. The opening tag has 19 characters, so the
    // quad tag starts at 20, and 吗 follows at 20 + 24 + 8 = 52.
    const size_t image = 1 + open.size();
    const size_t after = image + quad.size() + std::string("</color>").size();
    ASSERT_EQ(layout.Quads().size(), after + 1);

    const CharQuad& placeholder = layout.Quads()[image];
    // The first character of the quad tag stands for the image and takes one font size of width;
    // the rest of the tag takes none.
    EXPECT_FLOAT_EQ(placeholder.corners[1].x - placeholder.corners[0].x, kSize) << "room of one character";
    EXPECT_FALSE(placeholder.hasGlyph);
    const CharQuad& tagCharacter = layout.Quads()[image + 1];
    EXPECT_EQ(tagCharacter.corners[0], tagCharacter.corners[2]) << "a tag's characters get empty quads";

    const CharQuad& last = layout.Quads()[after];
    EXPECT_EQ(last.character, U'吗');
    // Two characters' width comes before it, one for 好 and one for the image.
    EXPECT_FLOAT_EQ(last.corners[0].x, 2 * kSize);
    // Corners: top-left, top-right, bottom-right, bottom-left.
    EXPECT_GT(last.corners[0].y, last.corners[3].y);
    EXPECT_EQ(last.corners[0].y, last.corners[1].y);
    EXPECT_GT(last.corners[1].x, last.corners[0].x);
    EXPECT_EQ(last.corners[2].x, last.corners[1].x);
    EXPECT_EQ(last.corners[3].x, last.corners[0].x);
}

TEST(TextLayoutTest, InvalidUtf8ShowsAReplacementForEachBadSequence) {
    // A stray byte, and a sequence cut off by the end of the text.
    const std::string text = "a\xFF" "b\xE4\xBD";
    // The text is written as two literals because b is also a hexadecimal digit and would
    // otherwise be read as part of the escape before it.
    const TextLayout layout = Build(text, 20);
    std::u32string shown;
    for (const CharQuad& quad : layout.Quads()) shown += quad.character;
    // The stray byte gives one replacement, and the two bytes of the cut-off sequence give one
    // each, so five bytes become five characters.
    EXPECT_EQ(shown, U"a\uFFFDb\uFFFD\uFFFD");
}

TEST(TextLayoutTest, AlignmentAndTruncationPlaceTheLinesInTheBox) {
    engine::FixedWidthMetrics metrics;
    TextLayout layout;
    TextSettings settings = Settings();
    settings.alignment = engine::Alignment::Middle;
    layout.Build("ab", settings, Rectangle{0, 0, 100, 100}, metrics);
    // Two characters are 20 wide, which leaves 40 on either side of the box's 100. The line is 10
    // high and centred, so it runs from 45 to 55 and its top is at 55.
    EXPECT_FLOAT_EQ(layout.Quads()[0].corners[0].x, 40);
    EXPECT_FLOAT_EQ(layout.Quads()[0].corners[0].y, 55);

    settings.alignment = engine::Alignment::LowerRight;
    settings.verticalOverflow = engine::VerticalOverflow::Truncate;
    settings.lineSpacing = 2;
    // Three lines of 10 at a pitch of 20 need 50; a box of 35 keeps two.
    layout.Build("ab\ncd\nef", settings, Rectangle{0, 0, 100, 35}, metrics);
    // The six quads are the two kept lines with the newline after each, so index 3 is c. Its line
    // rests on the bottom of the box, and the first line sits one pitch of 20 above it.
    ASSERT_EQ(layout.Quads().size(), 6u) << "the third line is cut off";
    EXPECT_FLOAT_EQ(layout.Quads()[3].corners[3].y, 0);
    EXPECT_FLOAT_EQ(layout.Quads()[0].corners[3].y, 20);
    EXPECT_FLOAT_EQ(layout.Quads()[1].corners[1].x, 100);
}

TEST(TextLayoutTest, AutoSizeTakesTheLargestSizeThatFits) {
    engine::FixedWidthMetrics metrics;
    TextLayout layout;
    TextSettings settings = Settings();
    settings.autoSize = true;
    settings.autoSizeMin = 10;
    // A maximum from scene data far beyond any screen is tried from a sane size down.
    settings.autoSizeMax = 2'000'000'000;
    layout.Build("abcd", settings, Rectangle{0, 0, 200, 50}, metrics);
    // Four characters of size 50 fill the width of 200 exactly, and one line fills the height of
    // 50.
    EXPECT_EQ(layout.FontSize(), 50);
    layout.Build("abcdefghijklmnopqrstuvwxyz", settings, Rectangle{0, 0, 20, 10}, metrics);
    // At size 10 two characters fit on a line, so 26 letters need 13 lines in a box one line high.
    // The minimum is used although the text does not fit.
    EXPECT_EQ(layout.FontSize(), 10) << "nothing fits: the minimum";
}

TEST(TextLayoutTest, AScreenOfTexts) {
    testsupport::ScreenFixture screen;
    // In a raw string the backslashes reach the JSON reader, which turns them into the quotes
    // around the colour.
    screen.LoadSceneText(R"({"objects": [{"name": "Canvas", "components": [
        {"type": "WidgetLayer"}, {"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [1, 1],
         "sizeAdjust": [0, 0]}}],
      "children": [
        {"name": "Mixed", "components": [{"type": "WidgetRect", "fields": {"position": [0, 500], "sizeAdjust": [600, 300]}},
          {"type": "Label", "fields": {"fontSize": 48, "text": "<color=#FFFFFF00>缩进</color>我们去hello world，好吗？<color=red>红色</color><color=\"#00FF00\">绿色</color>"}}]},
        {"name": "Literal", "components": [{"type": "WidgetRect", "fields": {"position": [0, 0], "sizeAdjust": [900, 100]}},
          {"type": "Label", "fields": {"fontSize": 40, "text": "<color=#12>incomplete <b>unknown</b>"}}]}
      ]}]})");
    screen.Step();
    const auto report = screen.DrawReport();
    // Both labels are reported, and the text compared below is the first one's without its tags,
    // clear indent included. Positions are not checked, as this test does not ask for the
    // fixed-width metric.
    ASSERT_EQ(report.Find("texts")->Size(), 2u);
    EXPECT_EQ(report.Find("texts")->At(0).Find("text")->AsText(), "缩进我们去hello world，好吗？红色绿色");
    screen.Screenshot();
}

}  // namespace
