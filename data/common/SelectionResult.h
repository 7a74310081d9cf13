#pragma once
// The outcome of selecting a character.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class SelectionResult : int32_t {
    Success = 0,
    InvalidInstanceID = 1,
    InvalidSlot = 2,
    InvalidWeapon = 3,
    FeatureLocked = 4,
    AlreadySelected = 5,
    InvalidType = 6,
    NotMatch = 7,
    CountNotEnough = 8,
};
ENGINE_ENUM(SelectionResult, Success, InvalidInstanceID, InvalidSlot, InvalidWeapon, FeatureLocked,
            AlreadySelected, InvalidType, NotMatch, CountNotEnough)

}  // namespace Vantor::Quillan
