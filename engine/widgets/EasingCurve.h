#pragma once
// EasingCurve: how an animated value moves from its start to its end over its time: evenly
// (Linear), speeding up (QuadIn), slowing down (QuadOut), or both (QuadInOut), each along a
// square curve.

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace engine {

enum class EasingCurve : int32_t { Linear = 0, QuadIn = 1, QuadOut = 2, QuadInOut = 3 };
ENGINE_ENUM(EasingCurve, Linear, QuadIn, QuadOut, QuadInOut)

// The part of the way covered at progress (0 to 1 of the time; clamped to that), from 0 to 1.
float Ease(EasingCurve curve, float progress);

}  // namespace engine
