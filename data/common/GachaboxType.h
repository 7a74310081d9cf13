#pragma once
// The grades of lottery box; the box configuration and the lottery replies name one.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class GachaboxType : int32_t {
    None = 0,
    Normal = 1,
    Middle = 2,
    Advance = 3,
};
ENGINE_ENUM(GachaboxType, None, Normal, Middle, Advance)

}  // namespace Vantor::Quillan
