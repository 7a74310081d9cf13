#pragma once
// The outcome of reviving a character.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ReviveResult : int32_t {
    Success = 0,
    NotEnoughGold = 1,
    NotEnoughRuble = 2,
    NotEnoughSoul = 3,
    Fail = 4,
};
ENGINE_ENUM(ReviveResult, Success, NotEnoughGold, NotEnoughRuble, NotEnoughSoul, Fail)

}  // namespace Vantor::Quillan
