#pragma once
// How a story line that puts the companion to sleep counts the time.

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class SleepType : int32_t {
    CountDown = 0,
    Sleep = 1,
};
ENGINE_ENUM(SleepType, CountDown, Sleep)

}  // namespace Vantor::Quillan
