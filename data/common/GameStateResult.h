#pragma once
// The outcome of a remote request that changes the player's game state (the level).

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class GameStateResult : int32_t {
    Success = 0,
    Failed = 1,
    InvalidPlayerLevel = 2,
};
ENGINE_ENUM(GameStateResult, Success, Failed, InvalidPlayerLevel)

}  // namespace Vantor::Quillan
