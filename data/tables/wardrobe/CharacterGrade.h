#pragma once
// The grade of an avatar.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class CharacterGrade : int32_t {
    A = 0,
    B = 1,
    C = 2,
    S = 3,
};
ENGINE_ENUM(CharacterGrade, A, B, C, S)

}  // namespace Vantor::Quillan
