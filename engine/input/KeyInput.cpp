/*
 * Swaps what was told since the last frame into view, then clears the old lists, keeping their
 * memory.
 */
#include "engine/input/KeyInput.h"

#include <algorithm>

namespace engine {

bool KeyInput::WasPressed(Key key) const { return std::find(pressed_.begin(), pressed_.end(), key) != pressed_.end(); }

void KeyInput::BeginFrame() {
    pressed_.swap(pendingKeys_);
    pendingKeys_.clear();
    typed_.swap(pendingText_);
    pendingText_.clear();
}

}  // namespace engine
