#pragma once
// How an avatar is unlocked.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class CharacterUnlockType : int32_t {
    Payment = 0,
    Collection = 1,
};
ENGINE_ENUM(CharacterUnlockType, Payment, Collection)

}  // namespace Vantor::Quillan
