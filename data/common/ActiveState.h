#pragma once
// What the companion is busy with (`IsBusying` of the player).

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ActiveState : int32_t {
    None = 0,
    Learning = 1,
    Playing = 2,
    GoOutting = 3,
    Favorite = 4,
};
ENGINE_ENUM(ActiveState, None, Learning, Playing, GoOutting, Favorite)

}  // namespace Vantor::Quillan
