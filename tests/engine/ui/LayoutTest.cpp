// Layout as one table: each case builds a small tree under a full-screen canvas, runs a frame (the
// layout stage lays out what was marked) and checks where one widget ended up.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/SceneMistake.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/DrawList.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutHints.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SizeToContent.h"
#include "engine/widgets/StackLayout.h"
#include "engine/widgets/WidgetLayer.h"
#include "engine/widgets/WidgetRect.h"
#include "tests/support/ScreenFixture.h"

namespace {

using engine::Orientation;
using engine::Rectangle;
using engine::SceneObject;
using engine::Vector2;
using engine::WidgetRect;

// Holds references, not objects, so the fixture and its canvas must outlive the tree. Add and Box
// set properties without laying anything out; a widget's screen rectangle can be checked once a
// frame or LayOutNow has run.
struct Tree {
    testsupport::ScreenFixture& screen;
    SceneObject& canvas;

    SceneObject& Add(SceneObject& parent, std::string name, Vector2 lower, Vector2 upper, Vector2 pivot,
                     Vector2 position, Vector2 size) {
        SceneObject& object = parent.CreateChild(std::move(name));
        auto& rect = object.Attach<WidgetRect>();
        rect.SetLowerAnchor(lower);
        rect.SetUpperAnchor(upper);
        rect.SetPivot(pivot);
        rect.SetPosition(position);
        // The size is added to the span between the anchors. Where both anchors are the same point
        // it is the whole size; where they stretch it is a difference, so -100 on a 1080 wide
        // canvas leaves 980.
        rect.SetSizeAdjust(size);
        auto& picture = object.Attach<engine::Picture>();
        // The red steps through eight values from 0.2 to 0.9 with the parent's child count, so
        // neighbouring siblings can be told apart in a screenshot.
        picture.SetColour({0.2f + 0.1f * static_cast<float>(parent.ChildCount() % 8), 0.5f, 0.8f, 1});
        return object;
    }
    // A box of a size, anchored at its parent's upper left corner.
    SceneObject& Box(SceneObject& parent, std::string name, Vector2 size) {
        // Anchors and pivot share the upper left corner, so the box runs right and down from
        // there. A layout on the parent then moves it, and may override the size given here.
        return Add(parent, std::move(name), {0, 1}, {0, 1}, {0, 1}, {0, 0}, size);
    }
};

// The anchors span the whole screen and the size adds nothing to them, so the canvas is 1080 by
// 1920. The expected rectangles in the tests are worked out from that size, with y growing
// upwards.
SceneObject& MakeCanvas(testsupport::ScreenFixture& screen) {
    SceneObject& canvas = screen.Runtime().CreateObject("Canvas");
    canvas.Attach<engine::WidgetLayer>();
    auto& rect = canvas.Attach<WidgetRect>();
    rect.SetLowerAnchor({0, 0});
    rect.SetUpperAnchor({1, 1});
    rect.SetSizeAdjust({0, 0});
    return canvas;
}

struct Case {
    const char* what;
    // Builds the tree and returns the widget to look at.
    std::function<SceneObject&(Tree&)> build;
    // The lower left corner on the screen, then width and height.
    Rectangle expected;
};

// The left padding of 10 and top padding of 5 are part of the expected numbers of the cases that
// use this helper, so changing them here shifts those results. The stack is returned so that a
// case can set more on it.
engine::StackLayout& Stack(SceneObject& object, Orientation orientation, float spacing) {
    auto& stack = object.Attach<engine::StackLayout>();
    stack.SetOrientation(orientation);
    stack.SetSpacing(spacing);
    stack.SetPaddingLeft(10);
    stack.SetPaddingTop(5);
    return stack;
}

// The builders run inside the test body, when a case's own screen exists. A new row is picked up
// by the instantiation below without further changes.
const Case kCases[] = {
    {"stretch anchors less a margin",
     [](Tree& t) -> SceneObject& { return t.Add(t.canvas, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}); },
     {50, 100, 980, 1720}},
    {"a point anchor at the top centre, pivot at the top",
     [](Tree& t) -> SceneObject& { return t.Add(t.canvas, "Bar", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {200, 100}); },
     {440, 1770, 200, 100}},
    {"nested: stretched inside a point-anchored parent",
     [](Tree& t) -> SceneObject& {
         // The anchor point is (540, 1920) and the position lowers the pivot to 1870. With the
         // pivot at the top centre the bar covers x from 440 to 640 and y from 1770 to 1870.
         SceneObject& bar = t.Add(t.canvas, "Bar", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {200, 100});
         SceneObject& inner = t.Add(bar, "Inner", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0});
         // With stretched anchors the offsets are margins from the parent's corners: 10 in from
         // the lower left of the bar and 10 in from its upper right, so 200 by 100 becomes 180 by
         // 80.
         inner.Find<WidgetRect>()->SetLowerOffset({10, 10});
         inner.Find<WidgetRect>()->SetUpperOffset({-10, -10});
         return inner;
     },
     {450, 1780, 180, 80}},
    {"a horizontal stack with padding and spacing",
     [](Tree& t) -> SceneObject& {
         SceneObject& row = t.Add(t.canvas, "Row", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1000, 200});
         Stack(row, Orientation::Horizontal, 20);
         t.Box(row, "A", {100, 50});
         t.Box(row, "B", {100, 50});
         // C starts after the left padding and two boxes with their gaps: 10 + 100 + 20 + 100 + 20
         // = 250. Its bottom is 1920 - 5 - 50 = 1865, since the row leaves the boxes' height
         // alone.
         return t.Box(row, "C", {100, 50});
     },
     {250, 1865, 100, 50}},
    {"a vertical stack that sizes and stretches its children's widths",
     [](Tree& t) -> SceneObject& {
         SceneObject& column = t.Add(t.canvas, "Column", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 1000});
         auto& stack = Stack(column, Orientation::Vertical, 30);
         stack.SetPaddingRight(40);
         stack.SetSizeChildWidth(true);
         // Sizing and expanding together make the children fill the width between the paddings,
         // 500 - 10 - 40 = 450, instead of keeping their own 100. Heights are not sized, so both
         // stay 50.
         stack.SetExpandChildWidth(true);
         t.Box(column, "A", {100, 50});
         return t.Box(column, "B", {100, 50});
     },
     {10, 1920 - 5 - 50 - 30 - 50, 450, 50}},
    {"a vertical stack shares the spare height among flexible children",
     [](Tree& t) -> SceneObject& {
         SceneObject& column = t.Add(t.canvas, "Column", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {500, 305});
         auto& stack = Stack(column, Orientation::Vertical, 0);
         stack.SetSizeChildHeight(true);
         SceneObject& a = t.Box(column, "A", {100, 50});
         a.Attach<engine::LayoutHints>().SetPreferredHeight(100);
         SceneObject& b = t.Box(column, "B", {100, 50});
         auto& hints = b.Attach<engine::LayoutHints>();
         hints.SetPreferredHeight(100);
         // The column has 305 - 5 = 300 to share. The two preferred heights take 200, and the
         // spare 100 goes to B, which alone has a flexible height, so B ends up 200 high at the
         // column's bottom.
         hints.SetFlexibleHeight(1);
         return b;
     },
     {10, 1920 - 305, 100, 200}},
    {"a grid of 7 columns, the 8th cell opening the second row",
     [](Tree& t) -> SceneObject& {
         SceneObject& grid = t.Add(t.canvas, "Calendar", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1080, 600});
         auto& layout = grid.Attach<engine::GridLayout>();
         layout.SetColumns(7);
         // The cell size replaces the 10 by 10 given to the boxes. Seven cells and six gaps with
         // the left padding take 15 + 980 + 60 = 1055, which fits the 1080 wide grid.
         layout.SetCellSize({140, 100});
         layout.SetSpacing({10, 20});
         layout.SetPaddingLeft(15);
         layout.SetPaddingTop(30);
         SceneObject* eighth = nullptr;
         for (int day = 1; day <= 31; ++day) {
             SceneObject& cell = t.Box(grid, "Day" + std::to_string(day), {10, 10});
             // Day 8 is the first cell of the second row, so it is back at x = 15, one cell height
             // and one gap below the first row.
             if (day == 8) eighth = &cell;
         }
         return *eighth;
     },
     {15, 1920 - 30 - 100 - 20 - 100, 140, 100}},
    {"size to content: a text's preferred size",
     [](Tree& t) -> SceneObject& {
         SceneObject& tag = t.Add(t.canvas, "Tag", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {1, 1});
         auto& label = tag.Attach<engine::Label>();
         label.SetFontSize(20);
         // The tags take no room: four characters of size 20 remain, giving a width of 80 and a
         // height of 20 in place of the 1 by 1 the object was created with.
         label.SetText("<color=red>四个</color>字儿");
         auto& fit = tag.Attach<engine::SizeToContent>();
         fit.SetWidthFit(engine::ContentFit::Preferred);
         fit.SetHeightFit(engine::ContentFit::Preferred);
         return tag;
     },
     {100, 100, 80, 20}},
    {"size to content: a stack that grows with its children",
     [](Tree& t) -> SceneObject& {
         SceneObject& list = t.Add(t.canvas, "List", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {300, 1});
         Stack(list, Orientation::Vertical, 10);
         // Fitted in height alone, so the width of 300 stays. The height becomes 5 + 3 * 100 + 2 *
         // 10 = 325, and since the pivot is at the top the list grows downwards.
         list.Attach<engine::SizeToContent>().SetHeightFit(engine::ContentFit::Preferred);
         for (int i = 0; i < 3; ++i) t.Box(list, "Row" + std::to_string(i), {300, 100});
         return list;
     },
     {0, 1920 - 325, 300, 325}},
    {"a negative size is kept",
     [](Tree& t) -> SceneObject& { return t.Add(t.canvas, "Inverted", {0, 0}, {0, 0}, {0, 0}, {500, 500}, {-50, -50}); },
     {500, 500, -50, -50}},
};

// The parameter is an index into kCases, so failures also print the case's description. The plain
// tests below share the suite name but do not use this class; the instantiated suite is called
// Cases/LayoutTest.
class LayoutTest : public testing::TestWithParam<size_t> {};

TEST_P(LayoutTest, Places) {
    const Case& c = kCases[GetParam()];
    testsupport::ScreenFixture screen(testsupport::ScreenFixture::Metrics::FixedWidth);
    Tree tree{screen, MakeCanvas(screen)};
    SceneObject& widget = c.build(tree);
    // Building only marks widgets for layout; the rectangle read below is placed by this frame.
    screen.Step();
    const Rectangle placed = widget.Find<WidgetRect>()->ScreenRectangle();
    EXPECT_FLOAT_EQ(placed.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(placed.y, c.expected.y) << c.what;
    EXPECT_FLOAT_EQ(placed.width, c.expected.width) << c.what;
    EXPECT_FLOAT_EQ(placed.height, c.expected.height) << c.what;
    screen.Screenshot();
}

// Range leaves out its end value, so the indices run from 0 to the last row of the table.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutTest, testing::Range<size_t>(0, std::size(kCases)));

// The counterpart of the table's last case: the same rectangle keeps its negative size, yet its
// picture adds neither a draw command nor a touch target. The canvas has no picture of its own, so
// both lists can be expected empty.
TEST(LayoutTest, ANegativeSizeDrawsNothing) {
    testsupport::ScreenFixture screen(testsupport::ScreenFixture::Metrics::FixedWidth);
    Tree tree{screen, MakeCanvas(screen)};
    tree.Add(tree.canvas, "Inverted", {0, 0}, {0, 0}, {0, 0}, {500, 500}, {-50, -50});
    screen.Step();
    EXPECT_TRUE(screen.Toolkit().Frame().Commands().empty());
    EXPECT_TRUE(screen.Toolkit().Frame().TouchTargets().empty());
}

TEST(LayoutTest, APreferredSizeAskedAtOnce) {
    testsupport::ScreenFixture screen(testsupport::ScreenFixture::Metrics::FixedWidth);
    Tree tree{screen, MakeCanvas(screen)};
    SceneObject& column = tree.Add(tree.canvas, "Column", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {10, 10});
    Stack(column, Orientation::Vertical, 10).SetPaddingBottom(5);
    tree.Box(column, "A", {100, 50});
    SceneObject& b = tree.Box(column, "B", {120, 50});
    auto& rect = *column.Find<WidgetRect>();
    // No frame has run yet. The width is the left padding plus the wider child, 10 + 120, and the
    // height is 5 + 50 + 10 + 50 + 5 = 120. The column's own 10 by 10 plays no part.
    EXPECT_EQ(screen.Toolkit().GetLayout().PreferredSize(rect), (Vector2{130, 120}));

    // Laid out now, before any frame: B sits below A.
    screen.Toolkit().GetLayout().LayOutNow(rect);
    EXPECT_FLOAT_EQ(b.Find<WidgetRect>()->ScreenRectangle().y, 1920 - 5 - 50 - 10 - 50);
}

// B is watched through changes made to its sibling A. Its x is the padding of 10 plus A's width:
// 110 at first, 310 once A is 300 wide, and 10 when A is inactive and takes no room.
TEST(LayoutTest, OnlyBranchesMarkedDirtyAreLaidOut) {
    testsupport::ScreenFixture screen(testsupport::ScreenFixture::Metrics::FixedWidth);
    Tree tree{screen, MakeCanvas(screen)};
    SceneObject& row = tree.Add(tree.canvas, "Row", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {1000, 200});
    Stack(row, Orientation::Horizontal, 0);
    SceneObject& a = tree.Box(row, "A", {100, 50});
    SceneObject& b = tree.Box(row, "B", {100, 50});
    screen.Step();
    auto& bRect = *b.Find<WidgetRect>();
    EXPECT_FLOAT_EQ(bRect.ScreenRectangle().x, 110);
    EXPECT_FALSE(bRect.IsLayoutDirty());

    // A property change, and an activation, move B at the next layout stage.
    a.Find<WidgetRect>()->SetSizeAdjust({300, 50});
    // Setting the property marks the widget at once, but B moves at the next Step, which also
    // clears the mark.
    EXPECT_TRUE(a.Find<WidgetRect>()->IsLayoutDirty());
    screen.Step();
    EXPECT_FLOAT_EQ(bRect.ScreenRectangle().x, 310);
    a.SetActiveSelf(false);
    screen.Step();
    EXPECT_FLOAT_EQ(bRect.ScreenRectangle().x, 10);
}

TEST(LayoutTest, AScrollViewPlacesItsContentFromItsPosition) {
    struct Position {
        float normalised;
        float contentBottom;  // relative to the viewport's bottom
    } const positions[] = {{0, 0}, {0.5f, -500}, {1, -1000}};
    for (const Position& p : positions) {
        testsupport::ScreenFixture screen(testsupport::ScreenFixture::Metrics::FixedWidth);
        Tree tree{screen, MakeCanvas(screen)};
        SceneObject& view = tree.Add(tree.canvas, "View", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {500, 500});
        // The content is as wide as the view and 1500 high against the view's 500, so it can
        // travel 1000. Position 1 lines up the tops, with the content's bottom 1000 below the
        // viewport's; position 0 lines up the bottoms.
        SceneObject& content = tree.Add(view, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1500});
        for (int i = 0; i < 5; ++i) {
            // Rows repeat every 300 and are 280 high, starting 10 below the top, so five of them
            // fill the 1500 with gaps of 20 between them.
            tree.Add(content, "Row" + std::to_string(i), {0, 1}, {1, 1}, {0.5f, 1}, {0, -300.0f * i - 10}, {-20, 280});
        }
        auto& scroll = view.Attach<engine::ScrollView>();
        scroll.SetContent(content.Find<WidgetRect>());
        scroll.SetHorizontal(false);
        // Set before the first layout, so the position has to survive that layout; the check after
        // the frame confirms it reads back unchanged.
        scroll.SetNormalisedPosition({0, p.normalised});
        screen.Step();
        EXPECT_FLOAT_EQ(content.Find<WidgetRect>()->ScreenRectangle().y, 200 + p.contentBottom) << p.normalised;
        EXPECT_FLOAT_EQ(scroll.NormalisedPosition().y, p.normalised);
        // The suffix keeps the shots of the three positions apart: _0, _50 and _100.
        screen.Screenshot("_" + std::to_string(static_cast<int>(p.normalised * 100)));
    }
}

}  // namespace

namespace {

TEST(LayoutTest, BadRectanglesAreRefusedAtLoadNamingFileObjectAndField) {
    struct Case {
        // A piece of JSON put in place as the body of the component's fields. The last case has
        // both anchors within range but the lower one right of the upper one, and the mistake is
        // expected to name the lower.
        const char* fields;
        const char* field;
    } const cases[] = {
        {R"("position": [1e300, 0])", "position"},
        {R"("sizeAdjust": [0, -1e300])", "sizeAdjust"},
        {R"("lowerAnchor": [-0.1, 0])", "lowerAnchor"},
        {R"("upperAnchor": [0.5, 1.5])", "upperAnchor"},
        {R"("lowerAnchor": [0.6, 0], "upperAnchor": [0.4, 1])", "lowerAnchor"},
    };
    for (const Case& c : cases) {
        testsupport::ScreenFixture screen(testsupport::ScreenFixture::Metrics::FixedWidth);
        // The closing brackets end, in order, the fields, the component, its list, Panel, the
        // children, Canvas, the objects and the document. Another level of nesting needs its
        // bracket there too.
        const std::string scene = std::string(R"({"objects": [{"name": "Canvas", "children": [{"name": "Panel",
            "components": [{"type": "WidgetRect", "fields": {)") + c.fields + "}}]}]}]}";
        try {
            screen.LoadSceneText(scene, "Bad");
            // Reached when the load throws nothing. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << c.fields << " was taken";
        } catch (const engine::SceneMistake& mistake) {
            EXPECT_EQ(mistake.File(), "Bad.json");
            // The place is the object's path from the root, then the component type, then the
            // field, and must match to the letter.
            EXPECT_EQ(mistake.Place(), std::string("object 'Canvas/Panel', component 'WidgetRect', field '") + c.field + "'")
                << mistake.what();
        }
    }
    // A negative size is a rectangle like any other.
    testsupport::ScreenFixture screen(testsupport::ScreenFixture::Metrics::FixedWidth);
    // The sign is accepted in the same field that was refused above for -1e300, a number too large
    // for a float.
    EXPECT_NO_THROW(screen.LoadSceneText(R"({"objects": [{"name": "Canvas", "components": [{"type": "WidgetRect",
        "fields": {"sizeAdjust": [-10, -20]}}]}]})"));
}

}  // namespace
