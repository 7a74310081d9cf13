// The draw list's order and what it leaves out: layers by their order (own or their parent's),
// renderers outside the layers among them, inactive branches, faded groups and clipping masks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/DrawList.h"
#include "engine/widgets/ClipMask.h"
#include "engine/widgets/MeshVisual.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/RenderOrder.h"
#include "engine/widgets/WidgetGroup.h"
#include "engine/widgets/WidgetLayer.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/screens/ScreenManagerEx.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScreenFixture.h"

namespace {

using engine::Colour;
using engine::DrawKind;
using engine::Rectangle;
using engine::SceneObject;

class DrawListTest : public testing::Test {
protected:
    testsupport::ScreenFixture screen{testsupport::ScreenFixture::Metrics::FixedWidth};

    SceneObject& Layer(SceneObject* parent, std::string name, int32_t order, bool ownOrder = false) {
        SceneObject& object = screen.Runtime().CreateObject(std::move(name), parent);
        auto& layer = object.Attach<engine::WidgetLayer>();
        layer.SetDrawOrder(order);
        layer.SetOwnOrder(ownOrder);
        Stretch(object);
        return object;
    }
    static void Stretch(SceneObject& object) {
        auto& rect = object.Attach<engine::WidgetRect>();
        rect.SetLowerAnchor({0, 0});
        rect.SetUpperAnchor({1, 1});
        rect.SetSizeAdjust({0, 0});
    }
    // A picture of a colour whose red channel names it, at a place in its parent.
    SceneObject& Box(SceneObject& parent, float id, Rectangle at = {100, 100, 200, 200}) {
        SceneObject& object = parent.CreateChild("Box" + std::to_string(static_cast<int>(id * 100)));
        auto& rect = object.Attach<engine::WidgetRect>();
        rect.SetLowerAnchor({0, 0});
        rect.SetUpperAnchor({0, 0});
        rect.SetPivot({0, 0});
        rect.SetPosition({at.x, at.y});
        rect.SetSizeAdjust({at.width, at.height});
        object.Attach<engine::Picture>().SetColour({id, 0.5f, 0.5f, 1});
        return object;
    }
    // The red channels of the frame's filled rectangles (and of its meshes), in draw order.
    std::vector<float> Order() {
        std::vector<float> ids;
        const auto& list = screen.Toolkit().Frame();
        for (const auto& command : list.Commands()) {
            if (command.kind == DrawKind::Rect) ids.push_back(command.colour.r);
            if (command.kind == DrawKind::Triangles) ids.push_back(list.Vertices()[command.firstVertex].colour.r);
        }
        return ids;
    }
};

TEST_F(DrawListTest, LayersDrawBySortingOrderThenTreeOrder) {
    Box(Layer(nullptr, "High", 5), 0.5f);
    Box(Layer(nullptr, "Low", -1), 0.1f);
    SceneObject& same = Layer(nullptr, "AlsoHigh", 5);
    Box(same, 0.6f);
    Box(same, 0.7f);
    screen.Step();
    EXPECT_EQ(Order(), (std::vector<float>{0.1f, 0.5f, 0.6f, 0.7f}));
    screen.Screenshot();
}

TEST_F(DrawListTest, ALayerWithItsOwnOrderSortsApartOneThatFollowsItsParentDrawsWithIt) {
    SceneObject& base = Layer(nullptr, "Base", 0);
    Box(base, 0.1f);
    Box(Layer(&base, "Popup", 10, true), 0.9f);
    Box(Layer(&base, "Inline", 99), 0.2f);
    Box(Layer(nullptr, "Middle", 5), 0.5f);
    screen.Step();
    EXPECT_EQ(Order(), (std::vector<float>{0.1f, 0.2f, 0.5f, 0.9f}));
    screen.Screenshot();
}

TEST_F(DrawListTest, ARendererOutsideTheLayersDrawsBetweenThem) {
    Box(Layer(nullptr, "Back", 1), 0.1f);
    Box(Layer(nullptr, "Front", 5), 0.9f);
    SceneObject& model = screen.Runtime().CreateObject("Model");
    model.Attach<engine::RenderOrder>().SetOrder(3);
    auto& mesh = model.Attach<engine::MeshVisual>();
    const Colour colour{0.5f, 0.2f, 0.8f, 1};
    mesh.AddTriangle({{300, 300}, colour}, {{700, 300}, colour}, {{500, 900}, colour});
    screen.Step();
    EXPECT_EQ(Order(), (std::vector<float>{0.1f, 0.5f, 0.9f}));
    const auto report = screen.DrawReport();
    ASSERT_EQ(report.Find("triangles")->Size(), 1u);
    EXPECT_EQ(report.Find("triangles")->At(0).Find("object")->AsText(), "Model");
    EXPECT_EQ(report.Find("triangles")->At(0).Find("bounds")->Find("height")->AsDouble(), 600);
    screen.Screenshot();
}

TEST_F(DrawListTest, InactiveBranchesAndFadedGroupsDrawNothing) {
    SceneObject& layer = Layer(nullptr, "Layer", 0);
    Box(layer, 0.1f);
    SceneObject& hidden = Box(layer, 0.2f);
    Box(hidden, 0.3f);
    hidden.SetActiveSelf(false);
    SceneObject& faded = Box(layer, 0.4f);
    faded.Attach<engine::WidgetGroup>().SetAlpha(0);
    Box(faded, 0.5f);
    SceneObject& half = Box(layer, 0.6f);
    half.Attach<engine::WidgetGroup>().SetAlpha(0.5f);
    SceneObject& quarter = Box(half, 0.7f);
    quarter.Attach<engine::WidgetGroup>().SetAlpha(0.5f);
    screen.Step();
    EXPECT_EQ(Order(), (std::vector<float>{0.1f, 0.6f, 0.7f}));
    const auto& commands = screen.Toolkit().Frame().Commands();
    EXPECT_FLOAT_EQ(commands[1].colour.a, 0.5f);
    EXPECT_FLOAT_EQ(commands[2].colour.a, 0.25f) << "groups multiply down the tree";
    screen.Screenshot();
}

TEST_F(DrawListTest, AMaskClipsWhatLiesBelowIt) {
    SceneObject& layer = Layer(nullptr, "Layer", 0);
    SceneObject& mask = Box(layer, 0.1f, {100, 100, 400, 400});
    mask.Attach<engine::ClipMask>();
    Box(mask, 0.2f, {200, 200, 400, 400});
    Box(layer, 0.3f, {0, 0, 50, 50});
    screen.Step();
    const auto& commands = screen.Toolkit().Frame().Commands();
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].kind, DrawKind::Rect);
    EXPECT_EQ(commands[1].kind, DrawKind::ClipPush);
    EXPECT_EQ(commands[1].rect, (Rectangle{100, 100, 400, 400}));
    EXPECT_EQ(commands[2].kind, DrawKind::Rect);
    EXPECT_EQ(commands[3].kind, DrawKind::ClipPop);
    EXPECT_EQ(commands[4].colour.r, 0.3f);

    // What the mask hides takes no touch there either.
    const auto& targets = screen.Toolkit().Frame().TouchTargets();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_TRUE(targets[1].clipped);
    EXPECT_EQ(screen.Toolkit().Pointer().HitTest({550, 550}), nullptr);
    screen.Screenshot();
}

TEST_F(DrawListTest, ASpriteTheAssetsLackIsAFlatRectangleLoggedOnce) {
    SceneObject& layer = Layer(nullptr, "Layer", 0);
    testsupport::CapturingLogSink log;
    for (const float id : {0.2f, 0.4f}) {
        Box(layer, id).Find<engine::Picture>()->SetSprite(engine::Sprite::Load("UI/NoSuchSprite"));
    }
    screen.Step(2);
    EXPECT_EQ(Order(), (std::vector<float>{0.2f, 0.4f})) << "flat rectangles in the pictures' colours";
    const auto report = screen.DrawReport();
    ASSERT_EQ(report.Find("images")->Size(), 2u);
    EXPECT_TRUE(report.Find("images")->At(0).Find("sprite")->IsNull());
    EXPECT_EQ(report.Find("images")->At(0).Find("colour")->AsText(), "#338080FF");
    EXPECT_EQ(log.Count("UI/NoSuchSprite"), 1u);
}

}  // namespace

namespace {

// Panels of a screen manager, each a layer with its own order and a sorting group: the state
// pushed last draws in front until it is popped.
constexpr const char* kPanels = R"({"objects": [
  {"name": "Screens", "components": [{"type": "ScreenManagerEx", "fields": {
      "startState": "Home", "panelOrderStep": 10, "panels": ["UI/Home", "Popups/Shop"],
      "screenStates": [{"name": "Home", "panels": ["UI/Home"]}, {"name": "Shop", "panels": ["UI/Home", "Popups/Shop"]}]}}]},
  {"name": "Popups", "components": [
      {"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [1, 1], "sizeAdjust": [0, 0]}}],
    "children": [
      {"name": "Shop", "active": false, "components": [{"type": "WidgetLayer", "fields": {"ownOrder": true}},
          {"type": "CanvasSortingGroup"},
          {"type": "WidgetRect", "fields": {"position": [0, 0], "sizeAdjust": [600, 600]}},
          {"type": "Picture", "fields": {"colour": "#CC3333"}}]}]},
  {"name": "UI", "components": [{"type": "WidgetLayer"},
      {"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [1, 1], "sizeAdjust": [0, 0]}}],
    "children": [
      {"name": "Home", "active": false, "components": [{"type": "WidgetLayer", "fields": {"ownOrder": true}},
          {"type": "CanvasSortingGroup"},
          {"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [1, 1], "sizeAdjust": [0, 0]}},
          {"type": "Picture", "fields": {"colour": "#3366CC"}}]}]}]})";

TEST_F(DrawListTest, PanelsDrawInTheOrderTheirSortingGroupsAreGiven) {
    screen.LoadSceneText(kPanels);
    screen.Step();
    const auto panels = [&] {
        std::vector<std::string> names;
        const auto report = screen.DrawReport();
        for (size_t i = 0; i < report.Find("panels")->Size(); ++i) {
            names.push_back(report.Find("panels")->At(i).Find("name")->AsText());
        }
        return names;
    };
    EXPECT_EQ(panels(), (std::vector<std::string>{"UI", "Home"}));
    screen.PushState("Shop");
    // Shop comes first in the tree, yet its order puts it in front.
    EXPECT_EQ(panels(), (std::vector<std::string>{"UI", "Home", "Shop"}));
    EXPECT_EQ(screen.Toolkit().Frame().Commands().back().colour.r, 0.8f);
    screen.Screenshot("_shop");
    screen.PopState();
    EXPECT_EQ(screen.ScreenManager().GetPeekStateName(), "Home");
    EXPECT_EQ(panels(), (std::vector<std::string>{"UI", "Home"}));
}

}  // namespace
