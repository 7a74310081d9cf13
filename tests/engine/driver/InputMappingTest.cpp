#include "engine/driver/InputMapping.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/input/KeyInput.h"
#include "engine/input/TouchState.h"

namespace {

using engine::InputMapping;
using engine::Key;
using engine::TouchStage;

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
    } else {
        event.button.x = x;
        event.button.y = y;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.which = which;
    }
    return event;
}
SDL_Event Down(int x, int y) { return Mouse(SDL_MOUSEBUTTONDOWN, x, y); }
SDL_Event Motion(int x, int y) { return Mouse(SDL_MOUSEMOTION, x, y); }
SDL_Event Up() { return Mouse(SDL_MOUSEBUTTONUP, 0, 0); }

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
}
SDL_Event Press(SDL_Keycode key) { return KeyEvent(SDL_KEYDOWN, key); }

SDL_Event Text(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    return event;
}

struct Touch {
    int32_t id;
    TouchStage stage;
    float x;
    float y;
    bool operator==(const Touch&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Touch& t) {
    return out << "{" << t.id << " stage " << static_cast<int>(t.stage) << " at " << t.x << ", " << t.y << "}";
}

// Each row: the window's size, the events of each frame, and what the last frame sees. Window
// positions are y down; touches are on the 1080 x 1920 canvas, y up.
struct Case {
    const char* name;
    int width = 540;
    int height = 960;
    std::vector<std::vector<SDL_Event>> frames;
    std::vector<Touch> touches = {};
    std::vector<Key> keys = {};
    std::string typed = {};
};

TEST(InputMappingTest, WindowEventsBecomeTheEnginesTouchesAndKeys) {
    const SDL_Event ctrlDown = KeyEvent(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL);
    const SDL_Event ctrlUp = KeyEvent(SDL_KEYUP, SDLK_LCTRL);
    const Case cases[] = {
        {"mouse press", 540, 960, {{Down(270, 480)}}, {{0, TouchStage::Began, 540, 960}}},
        {"mouse drag", 540, 960, {{Down(0, 960)}, {Motion(100, 860)}}, {{0, TouchStage::Moved, 200, 200}}},
        {"mouse release", 540, 960, {{Down(10, 10)}, {Up()}}, {{0, TouchStage::Ended, 20, 1900}}},
        {"motion without a button is no finger", 540, 960, {{Motion(10, 10)}}, {}},
        {"letterboxed: bars beside a wide window", 1080, 960, {{Down(540, 480)}}, {{0, TouchStage::Began, 540, 960}}},
        {"letterboxed: bars above a tall window", 540, 1160, {{Down(0, 100)}}, {{0, TouchStage::Began, 0, 1920}}},
        {"the mouse SDL makes of a finger is left out",
         540,
         960,
         {{Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f)}},
         {{2, TouchStage::Began, 540, 960}}},
        {"two fingers, one lifted",
         540,
         960,
         {{Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 9, 0.0f, 1.0f)},
          {Finger(SDL_FINGERMOTION, 9, 0.25f, 0.75f), Finger(SDL_FINGERUP, 77, 0.5f, 0.5f)}},
         {{2, TouchStage::Ended, 540, 960}, {3, TouchStage::Moved, 270, 480}}},
        {"a finger lifted before the window saw it go down", 540, 960, {{Finger(SDL_FINGERUP, 5, 0.1f, 0.1f)}}, {}},
        {"ctrl-drag pinches about the press point",
         540,
         960,
         {{ctrlDown, Down(270, 480)}, {Motion(320, 430)}},
         {{0, TouchStage::Moved, 640, 1060}, {1, TouchStage::Moved, 440, 860}}},
        {"ctrl pressed while dragging adds the mirror of where the finger is",
         540,
         960,
         {{Down(270, 480)}, {Motion(220, 480)}, {ctrlDown}},
         {{0, TouchStage::HeldStill, 440, 960}, {1, TouchStage::Began, 640, 960}}},
        {"letting go of ctrl lifts the mirrored finger",
         540,
         960,
         {{ctrlDown, Down(270, 480)}, {ctrlUp}},
         {{0, TouchStage::HeldStill, 540, 960}, {1, TouchStage::Ended, 540, 960}}},
        {"releasing the button lifts both",
         540,
         960,
         {{ctrlDown, Down(270, 480)}, {Up()}},
         {{0, TouchStage::Ended, 540, 960}, {1, TouchStage::Ended, 540, 960}}},
        {"escape and the android back key are back", 540, 960, {{Press(SDLK_ESCAPE), Press(SDLK_AC_BACK)}}, {},
         {Key::Back, Key::Back}},
        {"return and backspace edit", 540, 960, {{Press(SDLK_RETURN), Press(SDLK_BACKSPACE), Press(SDLK_a)}}, {},
         {Key::Enter, Key::Backspace}},
        {"typed text, whole words of the input method", 540, 960, {{Text("你好"), Text("a")}}, {}, {}, "你好a"},
    };
    for (const Case& c : cases) {
        engine::TouchState touches;
        engine::KeyInput keys;
        InputMapping mapping(touches, keys);
        mapping.SetWindowSize(c.width, c.height);
        for (const auto& frame : c.frames) {
            for (const SDL_Event& event : frame) mapping.Handle(event);
            touches.BeginFrame();
            keys.BeginFrame();
        }
        std::vector<Touch> seen;
        for (size_t i = 0; i < touches.Count(); ++i) {
            const auto& t = touches.At(i);
            seen.push_back({t.id, t.stage, t.position.x, t.position.y});
        }
        EXPECT_EQ(seen, c.touches) << c.name;
        EXPECT_EQ(std::vector<Key>(keys.Pressed().begin(), keys.Pressed().end()), c.keys) << c.name;
        EXPECT_EQ(keys.Typed(), c.typed) << c.name;
    }
}

TEST(InputMappingTest, ATinyWindowIsRefused) {
    engine::TouchState touches;
    engine::KeyInput keys;
    InputMapping mapping(touches, keys);
    EXPECT_THROW(mapping.SetWindowSize(0, 960), engine::ArgumentError);
}

}  // namespace
