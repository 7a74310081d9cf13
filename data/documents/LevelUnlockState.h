#pragma once
// Whether a level can be played, and whether it was finished.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class LevelUnlockState : int32_t {
    Lock = 0,
    Unlock = 1,
    Finish = 2,
};
ENGINE_ENUM(LevelUnlockState, Lock, Unlock, Finish)

}  // namespace Vantor::Quillan
