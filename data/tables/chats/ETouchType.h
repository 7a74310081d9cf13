#pragma once
// A tap or a held touch on the companion.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ETouchType : int32_t {
    Click = 0,
    Hold = 1,
};
ENGINE_ENUM(ETouchType, Click, Hold)

}  // namespace Vantor::Quillan
