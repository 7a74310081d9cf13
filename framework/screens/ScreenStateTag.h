#pragma once
// How a screen state keeps its place on the stack: a Temporary state on top is dropped when
// another state is pushed over it.

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace Vantor {

enum class ScreenStateTag : int32_t {
    Storable = 0,
    Temporary = 1,
};
ENGINE_ENUM(ScreenStateTag, Storable, Temporary)

}  // namespace Vantor
