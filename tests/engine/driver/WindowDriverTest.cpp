#include "engine/driver/WindowDriver.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/driver/InputScript.h"
#include "engine/loop/Runtime.h"
#include "engine/render/FontFace.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toolkit.h"
#include "engine/widgets/Button.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::WindowDriver;

// A red button above a green panel that the button's click shows.
constexpr const char* kScene = R"({"objects": [{"name": "Canvas",
  "components": [{"type": "WidgetLayer"},
    {"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [1, 1], "sizeAdjust": [0, 0]}}],
  "children": [
    {"name": "Button", "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0], "upperAnchor": [0, 0],
        "pivot": [0, 0], "position": [340, 1300], "sizeAdjust": [400, 200]}},
        {"type": "Picture", "fields": {"colour": "#FF0000"}}, {"type": "Button"}]},
    {"name": "Tapped", "active": false, "components": [{"type": "WidgetRect", "fields": {"lowerAnchor": [0, 0],
        "upperAnchor": [0, 0], "pivot": [0, 0], "position": [340, 500], "sizeAdjust": [400, 200]}},
        {"type": "Picture", "fields": {"colour": "#00FF00"}}]}
  ]}]})";

using Pixel = std::array<uint8_t, 3>;

Pixel PixelAt(SDL_Surface* surface, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + static_cast<ptrdiff_t>(x) * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

// The window on SDL's dummy video and audio drivers, which need no display and no sound card. A
// machine where they cannot run fails here: the test is never skipped.
class WindowDriverTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        font = engine::FontFace::Open(engine::FontFace::kDefaultPath, error);
        ASSERT_TRUE(font) << error;
        toolkit = std::make_unique<engine::Toolkit>(runtime, *font);
        const engine::SceneFile file = engine::SceneFile::Parse(kScene, "Window.json");
        engine::SceneBuilder builder(runtime, file);
        engine::Scene& scene = builder.Build("Window");
        builder.Activate();
        engine::SceneObject& canvas = scene.RootAt(0);
        canvas.ChildAt(0).Find<engine::Button>()->Clicked.Subscribe([this, &canvas] {
            ++clicks;
            canvas.ChildAt(1).SetActiveSelf(true);
        });
    }

    std::unique_ptr<WindowDriver> Open(WindowDriver::Settings settings) {
        settings.quitOnSignals = false;
        std::string error;
        auto window = WindowDriver::Open(*font, settings, error);
        EXPECT_TRUE(window) << error;
        return window;
    }

    // The window's picture of the last frame, read back from its PNG.
    SDL_Surface* Picture(WindowDriver& window) {
        const std::string file = (folder.Path() / "window.png").string();
        std::string error;
        EXPECT_TRUE(window.SavePicture(toolkit->Frame(), file, error)) << error;
        return IMG_Load(file.c_str());
    }

    testsupport::TempFolder folder;
    engine::Runtime runtime{7};
    std::unique_ptr<engine::FontFace> font;
    std::unique_ptr<engine::Toolkit> toolkit;
    int clicks = 0;
};

TEST_F(WindowDriverTest, AScriptedTapShowsInTheWindowsPictureAndTheSoundDeviceOpens) {
    engine::InputScript script = engine::InputScript::Parse("5 tap 540 1400\n", "taps");
    script.Play(runtime);
    auto window = Open({.frames = 10});
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->HasSound());

    EXPECT_EQ(window->Run(runtime, *toolkit), 10u);
    script.Stop();

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(runtime.HasQuit());
    SDL_Surface* picture = Picture(*window);
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 540);
    EXPECT_EQ(picture->h, 960);
    // The green panel, canvas (540, 600), is at (270, 660) of the half-size window.
    EXPECT_EQ(PixelAt(picture, 270, 660), (Pixel{0, 255, 0}));
    EXPECT_EQ(PixelAt(picture, 270, 260), (Pixel{255, 0, 0}));
    EXPECT_EQ(PixelAt(picture, 10, 10), (Pixel{0, 0, 0}));
    SDL_FreeSurface(picture);
}

TEST_F(WindowDriverTest, AMouseClickInAWideWindowReachesTheButtonThroughTheLetterbox) {
    auto window = Open({.width = 1080, .height = 960, .frames = 3});
    ASSERT_TRUE(window);
    // The canvas is 540 wide in the middle of the window; the button's centre is at (540, 260).
    // Laid out first, so that the first frame's press has something to hit.
    toolkit->Refresh();
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = 540;
        event.button.y = 260;
        SDL_PushEvent(&event);
    }
    window->Run(runtime, *toolkit);

    EXPECT_EQ(clicks, 1);
    SDL_Surface* picture = Picture(*window);
    ASSERT_TRUE(picture) << IMG_GetError();
    EXPECT_EQ(picture->w, 1080);
    EXPECT_EQ(PixelAt(picture, 540, 660), (Pixel{0, 255, 0}));
    EXPECT_EQ(PixelAt(picture, 100, 660), (Pixel{0, 0, 0}));
    SDL_FreeSurface(picture);
}

TEST_F(WindowDriverTest, WindowEventsReachFocusPauseAndQuit) {
    auto window = Open({.frames = 5});
    ASSERT_TRUE(window);
    const auto push = [](Uint32 type, Uint8 windowEvent) {
        SDL_Event event{};
        event.type = type;
        event.window.event = windowEvent;
        SDL_PushEvent(&event);
    };
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    window->Attach(runtime);
    window->PumpEvents();
    EXPECT_FALSE(runtime.IsFocused());
    EXPECT_TRUE(runtime.IsPaused());

    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
    push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
    window->PumpEvents();
    EXPECT_TRUE(runtime.IsFocused());
    EXPECT_FALSE(runtime.IsPaused());

    // Closing the window before the first frame quits at once.
    push(SDL_QUIT, 0);
    EXPECT_EQ(window->Run(runtime, *toolkit), 0u);
    EXPECT_TRUE(runtime.HasQuit());
}

}  // namespace
