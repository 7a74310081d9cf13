#pragma once
// How far a question of a chat subject goes: pushed by the game, normal or special.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class EChatGrade : int32_t {
    None = 0,
    Push = 1,
    Normal = 2,
    Special = 3,
};
ENGINE_ENUM(EChatGrade, None, Push, Normal, Special)

}  // namespace Vantor::Quillan
