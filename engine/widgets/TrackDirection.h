#pragma once
// Which way the value of a slider or a scroll bar grows along its track.

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace engine {

enum class TrackDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENGINE_ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

}  // namespace engine
