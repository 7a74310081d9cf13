// The widget components: the rectangle maths, fields and events by name from a scene file, and
// the line between what the player does (raises events) and what code sets (silent).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneFile.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Carousel.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MotionGraph.h"
#include "engine/widgets/OptionPicker.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/StackLayout.h"
#include "engine/widgets/Switch.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/ValueSlider.h"
#include "engine/widgets/WidgetGroup.h"
#include "engine/widgets/WidgetLayer.h"
#include "engine/widgets/WidgetRect.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Rectangle;
using engine::SceneObject;
using engine::Vector2;
using engine::WidgetRect;

constexpr double kFrame = 1.0 / 60;

class WidgetComponentTest : public testing::Test {
protected:
    engine::Runtime runtime{1};

    WidgetRect& Rect(SceneObject& object, Vector2 lower, Vector2 upper, Vector2 pivot, Vector2 position,
                     Vector2 sizeAdjust) {
        auto& rect = object.Attach<WidgetRect>();
        rect.SetLowerAnchor(lower);
        rect.SetUpperAnchor(upper);
        rect.SetPivot(pivot);
        rect.SetPosition(position);
        rect.SetSizeAdjust(sizeAdjust);
        return rect;
    }
};

TEST_F(WidgetComponentTest, ARectangleIsPlacedInItsParentsByAnchorsPivotPositionAndSize) {
    struct Case {
        const char* what;
        Vector2 lower, upper, pivot, position, sizeAdjust;
        Rectangle expected;
    };
    // The parent is 400 x 200 at (100, 50).
    const Case cases[] = {
        {"centred point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {250, 130, 100, 40}},
        {"upper left anchor, centred pivot", {0, 1}, {0, 1}, {0.5f, 0.5f}, {50, -20}, {100, 40}, {100, 210, 100, 40}},
        {"lower left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {30, 20}, {110, 55, 30, 20}},
        {"upper right pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {30, 20}, {470, 230, 30, 20}},
        {"stretched whole", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 400, 200}},
        {"stretched, inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 60, 380, 180}},
        {"stretched across, pinned to the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {100, 215, 400, 30}},
    };
    for (const Case& c : cases) {
        SceneObject& parent = runtime.CreateObject("parent");
        Rect(parent, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {400, 200});
        SceneObject& child = parent.CreateChild("child");
        const WidgetRect& rect = Rect(child, c.lower, c.upper, c.pivot, c.position, c.sizeAdjust);
        EXPECT_EQ(rect.ScreenRectangle(), c.expected) << c.what;
        EXPECT_EQ(rect.Size(), c.expected.Size()) << c.what;
    }
}

TEST_F(WidgetComponentTest, APointIsInARectangleUpToItsEdgesAndATopRectangleFillsTheScreen) {
    runtime.SetScreenSize({800, 600});
    SceneObject& top = runtime.CreateObject("top");
    const WidgetRect& screen = Rect(top, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    EXPECT_EQ(screen.ScreenRectangle(), (Rectangle{0, 0, 800, 600}));

    // A rectangle two levels down finds its parent through an object without one.
    SceneObject& plain = top.CreateChild("plain");
    const WidgetRect& box = Rect(plain.CreateChild("box"), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {50, 20});
    struct Case {
        Vector2 point;
        bool inside;
    };
    const Case cases[] = {
        {{125, 110}, true}, {{100, 100}, true}, {{150, 120}, true},  {{99.5f, 110}, false},
        {{151, 110}, false}, {{125, 121}, false}, {{125, 99}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
}

TEST_F(WidgetComponentTest, OffsetsAreTheCornersFromTheAnchorsAndSettingOneKeepsTheOtherCorner) {
    SceneObject& parent = runtime.CreateObject("parent");
    Rect(parent, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 200});
    WidgetRect& rect = Rect(parent.CreateChild("child"), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40});
    EXPECT_EQ(rect.LowerOffset(), (Vector2{10, 20}));
    EXPECT_EQ(rect.UpperOffset(), (Vector2{-10, -20}));

    rect.SetLowerOffset({30, 0});
    EXPECT_EQ(rect.UpperOffset(), (Vector2{-10, -20}));
    EXPECT_EQ(rect.ScreenRectangle(), (Rectangle{30, 0, 360, 180}));
    rect.SetUpperOffset({0, 0});
    EXPECT_EQ(rect.LowerOffset(), (Vector2{30, 0}));
    EXPECT_EQ(rect.ScreenRectangle(), (Rectangle{30, 0, 370, 200}));
}

TEST_F(WidgetComponentTest, ASceneFileSetsWidgetFieldsByNameAndTheirEventsAreSubscribedByName) {
    const engine::SceneFile file = engine::SceneFile::Parse(R"({"objects": [
        {"name": "Canvas", "components": [
            {"type": "WidgetLayer", "fields": {"drawOrder": 5, "ownOrder": true}},
            {"type": "WidgetGroup", "fields": {"alpha": 0.5, "takesTouches": false}}],
         "children": [
            {"name": "Title", "components": [
                {"type": "WidgetRect", "fields": {"lowerAnchor": [0, 1], "upperAnchor": [1, 1], "sizeAdjust": [0, 80]}},
                {"type": "Label", "fields": {"text": "你好", "fontSize": 30, "alignment": "Middle", "colour": "#FF000080"}}]},
            {"name": "Bar", "components": [
                {"type": "Picture", "fields": {"drawMode": "Filled", "fillAmount": 0.25, "touchAlphaThreshold": 0.5}},
                {"type": "ValueSlider", "fields": {"minimum": 1, "maximum": 10, "wholeNumbers": true, "value": 4.4}},
                {"type": "StackLayout", "fields": {"orientation": "Horizontal", "spacing": 8, "paddingLeft": 4}}]},
            {"name": "Choice", "components": [
                {"type": "OptionPicker", "fields": {"options": ["Low", "High"], "selected": 1, "caption": "Canvas/Title",
                                                    "interactable": false}}]}]}]})",
                                                            "Widgets.json");
    engine::SceneBuilder builder(runtime, file);
    engine::Scene& scene = builder.Build("Widgets");
    builder.Activate();

    SceneObject& canvas = scene.RootAt(0);
    EXPECT_EQ(canvas.Find<engine::WidgetLayer>()->EffectiveDrawOrder(), 5);
    EXPECT_EQ(canvas.Find<engine::WidgetGroup>()->Alpha(), 0.5f);
    const auto& label = *canvas.ChildAt(0).Find<engine::Label>();
    EXPECT_EQ(label.Text(), "你好");
    EXPECT_EQ(label.GetAlignment(), engine::Alignment::Middle);
    EXPECT_EQ(label.GetColour(), (engine::Colour{1, 0, 0, 128.0f / 255}));
    EXPECT_EQ(canvas.ChildAt(0).Find<WidgetRect>()->UpperAnchor(), (Vector2{1, 1}));
    const SceneObject& bar = canvas.ChildAt(1);
    EXPECT_EQ(bar.Find<engine::Picture>()->DrawMode(), engine::PictureDrawMode::Filled);
    EXPECT_EQ(bar.Find<engine::Picture>()->FillAmount(), 0.25f);
    EXPECT_EQ(bar.Find<engine::ValueSlider>()->Value(), 4.0f);
    EXPECT_EQ(bar.Find<engine::StackLayout>()->Spacing(), 8.0f);
    auto& picker = *canvas.ChildAt(2).Find<engine::OptionPicker>();
    EXPECT_THAT(picker.Options().Items(), testing::ElementsAre("Low", "High"));
    EXPECT_EQ(picker.Caption(), &label);
    EXPECT_FALSE(picker.Interactable());

    std::vector<engine::Value> heard;
    auto& slider = *bar.Find<engine::ValueSlider>();
    slider.SubscribeEvent("ValueChanged", [&](std::span<const engine::Value> arguments) {
        heard.assign(arguments.begin(), arguments.end());
    });
    slider.Slide(7.6f);
    EXPECT_THAT(heard, testing::ElementsAre(engine::Value(8.0f)));
    EXPECT_EQ(slider.GetPropertyValue("value"), engine::Value(8.0f));
}

TEST_F(WidgetComponentTest, ThePlayersInputRaisesEventsOnlyOnChangeAndOnlyWhileInteractableWhileCodeSetsSilently) {
    SceneObject& object = runtime.CreateObject("inputs");
    auto& toggle = object.Attach<engine::Switch>();
    auto& slider = object.Attach<engine::ValueSlider>();
    auto& bar = object.Attach<engine::ScrollBar>();
    auto& picker = object.Attach<engine::OptionPicker>();
    auto& button = object.Attach<engine::Button>();
    std::vector<std::string> heard;
    toggle.Switched.Subscribe([&](bool on) { heard.push_back(on ? "on" : "off"); });
    slider.ValueChanged.Subscribe([&](float value) { heard.push_back("slider " + std::to_string(int(value * 10))); });
    bar.ValueChanged.Subscribe([&](float value) { heard.push_back("bar " + std::to_string(int(value * 10))); });
    picker.SelectionChanged.Subscribe([&](int32_t index) { heard.push_back("picked " + std::to_string(index)); });
    button.Clicked.Subscribe([&] { heard.push_back("click"); });
    button.PointerDown.Subscribe([&](Vector2 at) { heard.push_back("down " + std::to_string(int(at.x))); });
    picker.AddOption("a");
    picker.AddOption("b");

    toggle.SetOn(true);
    slider.SetValue(0.5f);
    bar.SetValue(2);
    picker.SetSelected(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(bar.Value(), 1.0f);

    toggle.Flip();
    slider.Slide(0.5f);  // unchanged
    slider.Slide(3);     // clamped to the maximum
    bar.Slide(0.3f);
    picker.Choose(5);    // clamped to the last: unchanged
    picker.Choose(0);
    button.Click();
    EXPECT_THAT(heard, testing::ElementsAre("off", "slider 10", "bar 3", "picked 0", "click"));

    heard.clear();
    for (engine::Interactive* widget : std::vector<engine::Interactive*>{&toggle, &slider, &bar, &picker, &button}) {
        widget->SetInteractable(false);
    }
    toggle.Flip();
    slider.Slide(0);
    bar.Slide(0);
    picker.Choose(1);
    button.Click();
    button.Press({12, 3});  // a press is told whatever the flag says
    EXPECT_THAT(heard, testing::ElementsAre("down 12"));
}

TEST_F(WidgetComponentTest, ATextInputTypesThroughItsValidatorAndTellsEachChangeAndTheEndOfAnEdit) {
    auto& input = runtime.CreateObject("input").Attach<engine::TextInput>();
    // Digits only, and at most three of them; "a" becomes "A" to show a changed character.
    engine::CharacterValidator validator([](std::string_view, size_t position, char32_t added) -> char32_t {
        if (added == U'a') return U'A';
        return position < 3 && added >= U'0' && added <= U'9' ? added : 0;
    });
    input.SetValidator(&validator);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    input.TextChanged.Subscribe([&](const std::string& text) { changes.push_back(text); });
    input.EditEnded.Subscribe([&](const std::string& text) { ends.push_back(text); });

    input.Type("1");  // not editing: nothing
    input.BeginEdit();
    input.Type("1x2a9");
    input.Erase();
    input.EndEdit();
    input.EndEdit();  // not editing any more: nothing
    EXPECT_THAT(changes, testing::ElementsAre("1", "12", "12A", "12"));
    EXPECT_THAT(ends, testing::ElementsAre("12"));

    input.SetValidator(nullptr);
    input.SetText("你");
    input.BeginEdit();
    input.Type("好");
    input.Erase();
    input.Erase();
    EXPECT_EQ(input.Text(), "");
    EXPECT_THAT(changes, testing::ElementsAre("1", "12", "12A", "12", "你好", "你", ""));
}

TEST_F(WidgetComponentTest, AScrollViewMovesItsContentByNormalisedPositionAndTellsPlayerMovesOnceAFrame) {
    SceneObject& view = runtime.CreateObject("view");
    Rect(view, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 350});
    auto& scroll = view.Attach<engine::ScrollView>();
    WidgetRect& content = Rect(view.CreateChild("content"), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    scroll.SetContent(&content);
    std::vector<Vector2> heard;
    scroll.PositionChanged.Subscribe([&](Vector2 position) { heard.push_back(position); });
    runtime.RunFrame(kFrame);

    // The content's top at the viewport's top: scrolled to the top, y 1; across it fits, so x 0.
    EXPECT_EQ(scroll.NormalisedPosition(), (Vector2{0, 1}));
    scroll.SetNormalisedPosition({0.5f, 0});
    EXPECT_EQ(content.Position(), (Vector2{0, 650}));
    runtime.RunFrame(kFrame);
    EXPECT_TRUE(heard.empty());

    content.SetPosition({0, 130});  // the player drags
    content.SetPosition({0, 325});
    runtime.RunFrame(kFrame);
    runtime.RunFrame(kFrame);
    EXPECT_THAT(heard, testing::ElementsAre(Vector2{0, 0.5f}));
}

TEST_F(WidgetComponentTest, AMotionGraphKeepsParametersAndTriggersAndIsInitialisedOnlyWhileInEffect) {
    SceneObject& object = runtime.CreateObject("model");
    auto& graph = object.Attach<engine::MotionGraph>();
    EXPECT_TRUE(graph.IsInitialised());
    graph.SetBool("Open", true);
    graph.SetInt("Step", 3);
    graph.SetFloat("Speed", 0.5f);
    graph.FireTrigger("Pressed");
    EXPECT_TRUE(graph.GetBool("Open"));
    EXPECT_EQ(graph.GetInt("Step"), 3);
    EXPECT_EQ(graph.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(graph.GetInt("Never"), 0);
    EXPECT_TRUE(graph.IsTriggerSet("Pressed"));
    EXPECT_TRUE(graph.ConsumeTrigger("Pressed"));
    EXPECT_FALSE(graph.ConsumeTrigger("Pressed"));
    graph.FireTrigger("Pressed");
    graph.ResetTrigger("Pressed");
    EXPECT_FALSE(graph.IsTriggerSet("Pressed"));

    const engine::List<std::string> tags{"Busy", "Talking"};
    graph.SetPropertyValue("stateTags", engine::Value(&tags));
    EXPECT_TRUE(graph.StateHasTag("Talking"));
    EXPECT_FALSE(graph.StateHasTag("Idle"));
    object.SetActiveSelf(false);
    EXPECT_FALSE(graph.IsInitialised());
}

TEST_F(WidgetComponentTest, ACarouselScrollsToAnItemOverGameTimeAndTellsTheSelectionOnArrival) {
    auto& carousel = runtime.CreateObject("carousel").Attach<engine::Carousel>();
    carousel.SetDataCount(5);
    std::vector<float> positions;
    std::vector<int32_t> selected;
    carousel.PositionChanged.Subscribe([&](float position) { positions.push_back(position); });
    carousel.Selected.Subscribe([&](int32_t index) { selected.push_back(index); });
    runtime.RunFrame(0.1);

    carousel.ScrollTo(4, 0.4f);
    EXPECT_TRUE(carousel.IsScrolling());
    for (int i = 0; i < 6; ++i) runtime.RunFrame(0.1);
    EXPECT_FALSE(carousel.IsScrolling());
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_FLOAT_EQ(positions[0], 1);
    EXPECT_FLOAT_EQ(positions[3], 4);
    EXPECT_THAT(selected, testing::ElementsAre(4));

    carousel.ScrollTo(2, 0);  // at once
    EXPECT_EQ(carousel.Position(), 2.0f);
    EXPECT_THAT(selected, testing::ElementsAre(4, 2));
}

TEST_F(WidgetComponentTest, APictureFillsWithinRangeAndSizesItsRectangleToItsSprite) {
    SceneObject& object = runtime.CreateObject("icon");
    WidgetRect& rect = Rect(object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& picture = object.Attach<engine::Picture>();
    picture.SetFillAmount(1.5f);
    EXPECT_EQ(picture.FillAmount(), 1.0f);
    picture.SetFillAmount(-1);
    EXPECT_EQ(picture.FillAmount(), 0.0f);

    picture.SizeToSprite();  // no sprite: nothing
    EXPECT_EQ(rect.UpperAnchor(), (Vector2{1, 1}));
    auto asset = std::make_shared<engine::Asset>("UI/Icons/Icon_jinbi", "Icon_jinbi.png", engine::AssetKind::Binary, "");
    picture.SetSprite(engine::Sprite(asset, {64, 32}));
    EXPECT_EQ(picture.GetSprite()->Name(), "Icon_jinbi");
    picture.SizeToSprite();
    EXPECT_EQ(rect.UpperAnchor(), rect.LowerAnchor());
    EXPECT_EQ(rect.Size(), (Vector2{64, 32}));

    picture.SetSprite(engine::Sprite());  // an empty sprite is no sprite
    EXPECT_FALSE(picture.GetSprite().has_value());
}

TEST_F(WidgetComponentTest, ASceneFileNamesASpriteByItsResourcePath) {
    testsupport::TempFolder assets;
    assets.WriteFile("UI/Icons/Icon_jinbi.png", "not really a picture");
    engine::Resources::Install(std::make_unique<engine::Resources>(engine::PosixFileSystem::Shared(), assets.Path()));
    const auto build = [&](const std::string& sprite) {
        const engine::SceneFile file = engine::SceneFile::Parse(
            R"({"objects": [{"name": "Icon", "components": [{"type": "Picture", "fields": {"sprite": )" + sprite + "}}]}]}",
            "Icons.json");
        engine::SceneBuilder builder(runtime, file);
        engine::Scene& scene = builder.Build("Icons");
        builder.Activate();
        return scene.RootAt(0).Find<engine::Picture>()->GetSprite();
    };
    EXPECT_EQ(build(R"("UI/Icons/Icon_jinbi")").value().Name(), "Icon_jinbi");
    EXPECT_THAT([&] { build(R"("UI/Icons/Missing")"); },
                testing::ThrowsMessage<engine::DecodeError>(testing::HasSubstr(
                    "Icons.json: object 'Icon', component 'Picture', field 'sprite': expected a Sprite as text")));
    engine::Resources::Install(nullptr);
}

}  // namespace
