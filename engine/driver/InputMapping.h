#pragma once
// InputMapping: turns a window's SDL events into the engine's touches and keys, in canvas units
// (the 1080 x 1920 reference screen, y up), through the same letterbox the window draws with.
//
//   left mouse button        one finger: down, moves while held, up
//   SDL finger events        one touch each (the mouse events SDL makes of them are left out)
//   Ctrl while dragging      a second finger, mirrored about the press point, so the two pinch
//                            about it; letting go of Ctrl lifts it
//   Escape, Android back     the back key
//   Return, Backspace        Enter and Backspace, for the focused input field
//   text input               typed text (UTF-8, the input method's words whole)
//
// Ctrl is followed from the key events, so the mapping needs no keyboard state of SDL's; it needs
// no window either, only the window's size. Main thread only; no allocation per event once the
// fingers' list has grown.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Vector2.h"

union SDL_Event;

namespace engine {

class KeyInput;
class TouchState;

class InputMapping {
public:
    // The mouse is the finger the input script uses; SDL's fingers come after the mirrored one.
    static constexpr int32_t kMouseFinger = 0;
    static constexpr int32_t kMirrorFinger = 1;
    static constexpr int32_t kFirstTouch = 2;

    InputMapping(TouchState& touches, KeyInput& keys);

    // The window's size in the units of its mouse events; ArgumentError below 1 x 1.
    void SetWindowSize(int width, int height);
    // A window position (y down from the upper left) in canvas units.
    Vector2 ToCanvas(float x, float y) const;

    // Tells the touches and keys what the event did; false when it is no input event.
    bool Handle(const SDL_Event& event);

private:
    void MouseDown(Vector2 at);
    void MouseMoved(Vector2 at);
    void MouseUp();
    void CtrlChanged(bool held);
    // Ours for an SDL finger that is down; a new one, the lowest free, when pressed.
    int32_t FingerId(int64_t sdlFinger, bool pressed);
    Vector2 Mirrored(Vector2 at) const { return pressAt_ * 2.0f - at; }

    TouchState& touches_;
    KeyInput& keys_;
    float scale_ = 0.5f;
    float offsetX_ = 0;
    float offsetY_ = 0;
    float windowWidth_ = 540;
    float windowHeight_ = 960;
    bool ctrl_ = false;
    bool mouseDown_ = false;
    bool mirrorDown_ = false;
    Vector2 pressAt_;
    Vector2 mouseAt_;
    // SDL's finger ids and ours, while the finger is down.
    std::vector<std::pair<int64_t, int32_t>> fingers_;
};

}  // namespace engine
