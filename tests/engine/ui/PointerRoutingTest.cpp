// Pointer routing as one table: one screen holding every case's widgets side by side, a gesture
// per case, and what each widget heard.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/OptionPicker.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Switch.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/ValueSlider.h"
#include "engine/widgets/WidgetRect.h"
#include "tests/support/ScreenFixture.h"

namespace {

using engine::Vector2;

// Rectangles as [x, y] of the lower left corner and [width, height], on a full-screen canvas.
constexpr const char* kScreen = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "WidgetLayer"},
    {"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [1, 1], "sizeAdjust": [0, 0]}}],
  "children": [
    {"name": "Left", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [100, 1600], "sizeAdjust": [300, 150]}}, {"type": "Picture"}, {"type": "Button"}]},
    {"name": "Right", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [250, 1600], "sizeAdjust": [300, 150]}}, {"type": "Picture"}, {"type": "Button"}]},
    {"name": "UnderGlass", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [100, 1300], "sizeAdjust": [300, 150]}}, {"type": "Picture"}, {"type": "Button"}]},
    {"name": "Glass", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [50, 1250], "sizeAdjust": [400, 250]}},
        {"type": "Picture", "fields": {"colour": [1, 1, 1, 0.3], "takesTouches": false}}]},
    {"name": "UnderShield", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [600, 1300], "sizeAdjust": [300, 150]}}, {"type": "Picture"}, {"type": "Button"}]},
    {"name": "Shield", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [550, 1250], "sizeAdjust": [400, 250]}},
        {"type": "Picture", "fields": {"colour": [0, 0, 0, 0.5]}}]},
    {"name": "Disabled", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [100, 1000], "sizeAdjust": [300, 150]}}, {"type": "Picture"},
        {"type": "Button", "fields": {"interactable": false}}]},
    {"name": "Toggle", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [100, 850], "sizeAdjust": [100, 100]}}, {"type": "Picture"}, {"type": "Switch"}]},
    {"name": "Slider", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [100, 750], "sizeAdjust": [400, 50]}}, {"type": "Picture"},
        {"type": "ValueSlider", "fields": {"minimum": 0, "maximum": 10}}]},
    {"name": "Field", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [100, 500], "sizeAdjust": [400, 100]}}, {"type": "Picture"}, {"type": "TextInput"}]},
    {"name": "Picker", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [100, 350], "sizeAdjust": [400, 100]}}, {"type": "Picture"},
        {"type": "OptionPicker"}]},
    {"name": "View", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [600, 200], "sizeAdjust": [400, 800]}}, {"type": "Picture"},
        {"type": "ScrollView", "fields": {"content": "Canvas/View/Content", "horizontal": false}}],
      "children": [{"name": "Content", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 1],
          "upperAnchor": [1, 1], "pivot": [0.5, 1], "sizeAdjust": [0, 1600]}}],
        "children": [{"name": "Row", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 1],
            "upperAnchor": [1, 1], "pivot": [0.5, 1], "position": [0, -20], "sizeAdjust": [-40, 200]}},
            {"type": "Picture", "fields": {"colour": "#3366CC"}}, {"type": "Button"}]}]}]}
  ]}]})";

// Paths below Canvas, also used as the keys of the maps that record what was heard. A button
// missing from this list would go unrecorded.
constexpr const char* kButtons[] = {"Left", "Right", "UnderGlass", "UnderShield", "Disabled", "View/Content/Row"};

// The screen is loaded afresh for each test, but within a test its state carries over from one
// gesture to the next.
class PointerRoutingTest : public testing::Test {
protected:
    void SetUp() override {
        screen.LoadSceneText(kScreen);
        for (const char* name : kButtons) {
            auto& button = *screen.Find(std::string("Canvas/") + name).Find<engine::Button>();
            // The name is a pointer to a string literal, copied into the lambda, so it stays valid
            // after the loop. An entry appears in the map at the first click, so a map without
            // entries means that no listed button was clicked.
            button.Clicked.Subscribe([this, name] { ++clicks[name]; });
            // Keeps the latest position rather than a count, so a test can check where the press
            // was reported.
            button.PointerDown.Subscribe([this, name](Vector2 at) { downs[name] = at; });
            button.PointerUp.Subscribe([this, name](Vector2) { ++ups[name]; });
        }
        auto& picker = *screen.Find("Canvas/Picker").Find<engine::OptionPicker>();
        // Options are numbered from 0 in the order added, which makes English number 1.
        for (const char* option : {"简体中文", "English", "日本語"}) picker.AddOption(option);
        // Lays the widgets out before the first gesture, as the tests press at screen coordinates.
        screen.Step();
    }

    testsupport::ScreenFixture screen;
    std::map<std::string, int> clicks;
    std::map<std::string, int> ups;
    std::map<std::string, Vector2> downs;
};

// The cases share one screen and run in order. The drag has to come after the tap on Row: it lifts
// Row from 780..980 to 980..1180, and a tap at y = 900 would then miss it.
TEST_F(PointerRoutingTest, TapsReachTheWidgetAPlayerWouldHit) {
    struct Case {
        const char* what;
        std::function<void(testsupport::ScreenFixture&)> gesture;
        std::map<std::string, int> clicks;
    } const cases[] = {
        {"the later of two overlapping buttons is on top", [](auto& s) { s.TapAt({300, 1650}); }, {{"Right", 1}}},
        {"outside the overlap, the one below", [](auto& s) { s.TapAt({150, 1650}); }, {{"Left", 1}}},
        {"an image that takes no touches lets them through", [](auto& s) { s.TapAt({200, 1350}); }, {{"UnderGlass", 1}}},
        {"an image that takes touches stops them", [](auto& s) { s.TapAt({700, 1350}); }, {}},
        {"a disabled button clicks nothing", [](auto& s) { s.TapAt({200, 1050}); }, {}},
        {"a release outside the button is no click",
         [](auto& s) {
             s.Press({150, 1650});
             // This point is above UnderGlass, whose rectangle runs from y = 1300 to 1450. The
             // empty expectation therefore also covers the button under the release, which must
             // not be clicked by a press that began on Left.
             s.MoveTo({150, 1400});
             s.Release();
         },
         {}},
        {"a tap on a button inside a scroll view clicks it", [](auto& s) { s.TapAt({800, 900}); }, {{"View/Content/Row", 1}}},
        {"a drag starting on that button scrolls and clicks nothing",
         [](auto& s) {
             s.Press({800, 900});
             // The drag is made in two moves, of 50 and then 150, and the content is checked below
             // to have followed both.
             s.MoveTo({800, 950});
             s.MoveTo({800, 1100});
             s.Release();
         },
         {}},
    };
    for (const Case& c : cases) {
        // Clicks are cleared for each case, while presses and releases add up over the whole table
        // and are checked after the loop.
        clicks.clear();
        c.gesture(screen);
        std::map<std::string, int> expected = c.clicks;
        EXPECT_EQ(clicks, expected) << c.what;
    }
    // The disabled button lacks a click in its case, yet its press is reported with the exact
    // position of the tap.
    EXPECT_EQ(downs["Disabled"], (Vector2{200, 1050})) << "a disabled button still hears the press, where it was";
    // One release comes from the tap at x = 150 and one from the case that lets go outside. The
    // tap at x = 300 goes to Right and adds nothing to Left.
    EXPECT_EQ(ups["Left"], 2) << "the release outside still ends the press";
    // The drag moved the content up by the whole of it, 200, past the threshold.
    auto& content = *screen.Find("Canvas/View/Content").Find<engine::WidgetRect>();
    // The view's top is at 1000 and the content is 1600 high, so its bottom starts at -600 and
    // ends at -400 after the drag.
    EXPECT_FLOAT_EQ(content.ScreenRectangle().y, 1000 - 1600 + 200);
    screen.Screenshot();
}

// The content is 1600 high in a view of 800, so it can travel 800. It starts with the tops lined
// up, at position 1, and both ends of the travel are tried.
TEST_F(PointerRoutingTest, ADragIsClampedToTheContent) {
    screen.Press({800, 900});
    screen.MoveTo({800, 600});
    screen.MoveTo({800, 200});
    screen.Release();
    auto& scroll = *screen.Find("Canvas/View").Find<engine::ScrollView>();
    EXPECT_FLOAT_EQ(scroll.NormalisedPosition().y, 1) << "already at the top, it cannot go further down";
    // Four drags of 600 ask for 2400, three times the travel of 800, so the position must stop at
    // 0 instead of going below it.
    for (int i = 0; i < 4; ++i) {
        screen.Press({800, 300});
        screen.MoveTo({800, 600});
        screen.MoveTo({800, 900});
        screen.Release();
    }
    EXPECT_FLOAT_EQ(scroll.NormalisedPosition().y, 0);
}

TEST_F(PointerRoutingTest, AFieldTakesTypedChineseTextAndEndsItsEdit) {
    auto& field = *screen.Find("Canvas/Field").Find<engine::TextInput>();
    std::string ended;
    field.EditEnded.Subscribe([&](const std::string& text) { ended = text; });
    // Typed while no field has the focus. The text compared further down does not contain it, so
    // it must not reach the field.
    screen.Type("ignored");
    screen.Tap("Canvas/Field");
    // Stops the test if the tap did not start an edit, since the typing below would then prove
    // nothing.
    ASSERT_TRUE(field.IsEditing());
    screen.Type("你好");
    screen.Type("世界");
    // Removes one whole character, 界, which is three bytes in UTF-8. Removing a single byte would
    // leave broken text behind.
    screen.PressKey(engine::Key::Backspace);
    EXPECT_EQ(field.Text(), "你好世");
    screen.PressKey(engine::Key::Enter);
    // Enter ends the edit and hands the listener the final text, after the backspace has been
    // applied.
    EXPECT_EQ(ended, "你好世");
    EXPECT_FALSE(field.IsEditing());

    // A press elsewhere takes the focus away too.
    screen.Tap("Canvas/Field");
    screen.TapAt({1000, 1900});
    // The tap at (1000, 1900) lies above the widgets, the highest of which ends at y = 1750, so it
    // lands on bare canvas and still takes the focus away.
    EXPECT_FALSE(field.IsEditing());
    screen.Type("more");
    EXPECT_EQ(field.Text(), "你好世");
}

TEST_F(PointerRoutingTest, SlidersSwitchesAndPickersReact) {
    auto& slider = *screen.Find("Canvas/Slider").Find<engine::ValueSlider>();
    screen.Press({200, 775});
    // The press alone sets the value, before any move. The slider starts at x = 100 and is 400
    // wide, so x = 200 is a quarter of the way: 2.5 of 10.
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    screen.MoveTo({500, 775});
    screen.Release();
    // x = 500 is the slider's right edge, which gives the maximum.
    EXPECT_FLOAT_EQ(slider.Value(), 10);

    auto& toggle = *screen.Find("Canvas/Toggle").Find<engine::Switch>();
    screen.Tap("Canvas/Toggle");
    EXPECT_TRUE(toggle.On());

    auto& picker = *screen.Find("Canvas/Picker").Find<engine::OptionPicker>();
    // Starts at a number no option has, so a listener that is not called cannot be mistaken for a
    // choice of the first option.
    int32_t chosen = -1;
    picker.SelectionChanged.Subscribe([&](int32_t index) { chosen = index; });
    screen.Tap("Canvas/Picker");
    // The list must be open before the next tap, which falls outside the picker's own rectangle.
    ASSERT_EQ(screen.Toolkit().Pointer().OpenPicker(), &picker);
    screen.Screenshot("_open");
    // The list hangs below the picker, a row of its height per option.
    screen.TapAt({300, 350 - 100 - 50});
    // The picker's bottom is at 350 and a row is 100 high, so option 0 covers 250 to 350 and
    // option 1 covers 150 to 250. The tap at y = 200 is in the middle of option 1.
    EXPECT_EQ(chosen, 1);
    // Choosing an option closes the list as well.
    EXPECT_EQ(screen.Toolkit().Pointer().OpenPicker(), nullptr);
}

TEST_F(PointerRoutingTest, TheBackKeyIsAnEvent) {
    int backs = 0;
    screen.Toolkit().Pointer().BackPressed.Subscribe([&] { ++backs; });
    screen.PressKey(engine::Key::Back);
    screen.Step();
    // Counted after a further frame, so one press of the key must give exactly one event and not
    // be repeated by the next Step.
    EXPECT_EQ(backs, 1);
}

}  // namespace
