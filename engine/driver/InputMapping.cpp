#include "engine/driver/InputMapping.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/input/KeyInput.h"
#include "engine/input/TouchState.h"
#include "engine/ui/Toolkit.h"

namespace engine {

InputMapping::InputMapping(TouchState& touches, KeyInput& keys) : touches_(touches), keys_(keys) {
    SetWindowSize(540, 960);
}

void InputMapping::SetWindowSize(int width, int height) {
    if (width < 1 || height < 1) throw ArgumentError("a window is at least 1 x 1");
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    scale_ = std::min(w / Toolkit::kReferenceWidth, h / Toolkit::kReferenceHeight);
    offsetX_ = (w - Toolkit::kReferenceWidth * scale_) / 2;
    offsetY_ = (h - Toolkit::kReferenceHeight * scale_) / 2;
    windowWidth_ = w;
    windowHeight_ = h;
}

Vector2 InputMapping::ToCanvas(float x, float y) const {
    return {(x - offsetX_) / scale_, Toolkit::kReferenceHeight - (y - offsetY_) / scale_};
}

bool InputMapping::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                MouseDown(ToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            } else {
                MouseUp();
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            MouseMoved(ToCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vector2 at = ToCanvas(event.tfinger.x * windowWidth_, event.tfinger.y * windowHeight_);
            const int32_t id = FingerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) return false;
            if (event.type == SDL_FINGERDOWN) {
                touches_.Press(id, at);
            } else if (event.type == SDL_FINGERMOTION) {
                touches_.Move(id, at);
            } else {
                touches_.Release(id);
                std::erase_if(fingers_, [&](const auto& finger) { return finger.second == id; });
            }
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_LCTRL || key == SDLK_RCTRL) {
                CtrlChanged(event.type == SDL_KEYDOWN || (event.key.keysym.mod & KMOD_CTRL) != 0);
                return true;
            }
            if (event.type == SDL_KEYUP) return false;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                if (!event.key.repeat) keys_.Press(Key::Back);
            } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                if (!event.key.repeat) keys_.Press(Key::Enter);
            } else if (key == SDLK_BACKSPACE) {
                keys_.Press(Key::Backspace);
            } else {
                return false;
            }
            return true;
        }
        case SDL_TEXTINPUT: keys_.Type(event.text.text); return true;
        default: return false;
    }
}

void InputMapping::MouseDown(Vector2 at) {
    if (mouseDown_) return;
    mouseDown_ = true;
    pressAt_ = at;
    mouseAt_ = at;
    touches_.Press(kMouseFinger, at);
    if (ctrl_) {
        mirrorDown_ = true;
        touches_.Press(kMirrorFinger, at);
    }
}

void InputMapping::MouseMoved(Vector2 at) {
    if (!mouseDown_) return;
    mouseAt_ = at;
    touches_.Move(kMouseFinger, at);
    if (mirrorDown_) touches_.Move(kMirrorFinger, Mirrored(at));
}

void InputMapping::MouseUp() {
    if (!mouseDown_) return;
    mouseDown_ = false;
    touches_.Release(kMouseFinger);
    if (mirrorDown_) {
        mirrorDown_ = false;
        touches_.Release(kMirrorFinger);
    }
}

void InputMapping::CtrlChanged(bool held) {
    ctrl_ = held;
    if (!mouseDown_) return;
    if (held && !mirrorDown_) {
        mirrorDown_ = true;
        touches_.Press(kMirrorFinger, Mirrored(mouseAt_));
    } else if (!held && mirrorDown_) {
        mirrorDown_ = false;
        touches_.Release(kMirrorFinger);
    }
}

int32_t InputMapping::FingerId(int64_t sdlFinger, bool pressed) {
    const auto found = std::find_if(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.first == sdlFinger; });
    if (found != fingers_.end()) return found->second;
    // A move or lift of a finger that went down before the window saw it.
    if (!pressed) return -1;
    int32_t id = kFirstTouch;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
    fingers_.emplace_back(sdlFinger, id);
    return id;
}

}  // namespace engine
