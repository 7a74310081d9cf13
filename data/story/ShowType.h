#pragma once
// How the chat box brings a story line on screen.

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ShowType : int32_t {
    Word = 0,
    Paragraph = 1,
    Gesture = 2,
};
ENGINE_ENUM(ShowType, Word, Paragraph, Gesture)

}  // namespace Vantor::Quillan
