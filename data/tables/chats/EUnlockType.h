#pragma once
// How a subject question is unlocked.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class EUnlockType : int32_t {
    None = 0,
    AD = 1,
    Material = 2,
};
ENGINE_ENUM(EUnlockType, None, AD, Material)

}  // namespace Vantor::Quillan
