// A small scene rendered headless to PNG: the size, the colours where the draw list put them, the
// same bytes twice, glyphs rendered once, and the failures a renderer meets.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/SoftwareRenderer.h"
#include "engine/resources/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Picture.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Rectangle;

constexpr const char* kScene = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "WidgetLayer"},
    {"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [1, 1], "sizeAdjust": [0, 0]}}],
  "children": [
    {"name": "Red", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [100, 1500], "sizeAdjust": [400, 200]}},
        {"type": "Picture", "fields": {"colour": "#FF0000"}}]},
    {"name": "Title", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [100, 1000], "sizeAdjust": [880, 120]}},
        {"type": "Label", "fields": {"fontSize": 80, "colour": "#00FF00", "text": "测试 Test <color=#0000FF>蓝</color>"}}]}
  ]}]})";

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

uint32_t BigEndian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

class SoftwareRendererTest : public testing::Test {
protected:
    void SetUp() override {
        screen.LoadSceneText(kScene);
        screen.Step();
    }
    // The output pixels of a canvas rectangle, shrunk by a pixel on every side.
    template <class F>
    void ForEachPixel(const Rectangle& canvas, F&& visit) {
        const Rectangle out = screen.Renderer().ToOutput(canvas);
        for (int y = static_cast<int>(out.y) + 1; y < static_cast<int>(out.y + out.height) - 1; ++y) {
            for (int x = static_cast<int>(out.x) + 1; x < static_cast<int>(out.x + out.width) - 1; ++x) visit(x, y);
        }
    }

    testsupport::ScreenFixture screen;
};

TEST_F(SoftwareRendererTest, APictureAndATextLandWhereTheDrawListPutThem) {
    const auto png = screen.Screenshot();
    const std::string bytes = ReadBytes(png);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(BigEndian(bytes, 16), 540u);
    EXPECT_EQ(BigEndian(bytes, 20), 960u);

    ForEachPixel({100, 1500, 400, 200}, [&](int x, int y) {
        ASSERT_EQ(screen.Renderer().Pixel(x, y), (std::array<uint8_t, 4>{255, 0, 0, 255})) << x << ", " << y;
    });

    // Each run's rectangle holds some of its own colour.
    const auto report = screen.DrawReport();
    const auto runs = *report.Find("texts")->At(0).Find("runs");
    ASSERT_EQ(runs.Size(), 2u);
    const std::array<std::array<uint8_t, 3>, 2> colours{{{0, 255, 0}, {0, 0, 255}}};
    for (size_t i = 0; i < runs.Size(); ++i) {
        const auto rect = *runs.At(i).Find("rect");
        const Rectangle canvas{static_cast<float>(rect.Find("x")->AsDouble()), static_cast<float>(rect.Find("y")->AsDouble()),
                               static_cast<float>(rect.Find("width")->AsDouble()),
                               static_cast<float>(rect.Find("height")->AsDouble())};
        int found = 0;
        ForEachPixel(canvas, [&](int x, int y) {
            const auto pixel = screen.Renderer().Pixel(x, y);
            if (pixel[0] == colours[i][0] && pixel[1] == colours[i][1] && pixel[2] == colours[i][2]) ++found;
        });
        EXPECT_GT(found, 20) << "run " << i;
    }
    EXPECT_EQ(screen.Renderer().Pixel(2, 2), (std::array<uint8_t, 4>{0, 0, 0, 255})) << "nothing drawn there";
}

TEST_F(SoftwareRendererTest, TheSameFrameTwiceGivesTheSameBytesAndRendersNoGlyphAgain) {
    const std::string first = ReadBytes(screen.Screenshot("_first"));
    const uint64_t glyphs = screen.Renderer().GlyphsRendered();
    EXPECT_GT(glyphs, 0u);
    screen.Step(3);
    const std::string second = ReadBytes(screen.Screenshot("_second"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(screen.Renderer().GlyphsRendered(), glyphs);
}

TEST_F(SoftwareRendererTest, ASpriteThatFailsToDecodeIsAFlatRectangleLoggedOnce) {
    testsupport::CapturingLogSink log;
    auto broken = std::make_shared<const engine::Asset>("UI/Broken", "Broken.png", engine::AssetKind::Binary,
                                                        std::string("not a picture"));
    auto& picture = *screen.Find("Canvas/Red").Find<engine::Picture>();
    picture.SetSprite(engine::Sprite(broken, {64, 64}));
    picture.SetColour({0, 0, 1, 1});
    screen.Step();
    screen.Screenshot();
    screen.Screenshot("_again");
    ForEachPixel({100, 1500, 400, 200}, [&](int x, int y) {
        ASSERT_EQ(screen.Renderer().Pixel(x, y), (std::array<uint8_t, 4>{0, 0, 255, 255}));
    });
    EXPECT_EQ(log.Count("UI/Broken"), 1u);
}

TEST_F(SoftwareRendererTest, AScreenshotThatCannotBeWrittenIsAnError) {
    testsupport::TempFolder folder;
    screen.Renderer().Render(screen.Toolkit().Frame());
    std::string error;
    EXPECT_FALSE(screen.Renderer().SavePng(folder / "no-such-folder/shot.png", error));
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

}  // namespace
