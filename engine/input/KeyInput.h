#pragma once
// KeyInput: the keys pressed and the text typed in the current frame. The driver, or a test, tells
// it what the keyboard did (Press, Type) between frames or in the runtime's input stage; the
// runtime applies that at its input stage (BeginFrame), and the frame then sees it until the next
// one. Text is UTF-8, as an input method delivers it (a whole Chinese word at once).
// Main thread only; applying a frame allocates nothing once the lists have grown.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeBuilder.h"

namespace engine {

// Back is the phone's back key; Enter ends an edit; Backspace erases the last character.
enum class Key : uint8_t { Back, Enter, Backspace };
ENGINE_ENUM(Key, Back, Enter, Backspace)

class KeyInput {
public:
    std::span<const Key> Pressed() const { return pressed_; }
    bool WasPressed(Key key) const;
    const std::string& Typed() const { return typed_; }

    void Press(Key key) { pendingKeys_.push_back(key); }
    void Type(std::string_view text) { pendingText_.append(text); }

    void BeginFrame();

private:
    std::vector<Key> pressed_;
    std::vector<Key> pendingKeys_;
    std::string typed_;
    std::string pendingText_;
};

}  // namespace engine
