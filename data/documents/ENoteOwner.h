#pragma once
// Who wrote a diary line; the line keeps the member's name as text.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ENoteOwner : int32_t {
    None = 0,
    Player = 1,
    Lead = 2,
    Pet = 3,
};
ENGINE_ENUM(ENoteOwner, None, Player, Lead, Pet)

}  // namespace Vantor::Quillan
