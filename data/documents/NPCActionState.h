#pragma once
// What a companion is doing now (its daily state in the player document).

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class NPCActionState : int32_t {
    None = 0,
    Activing = 1,
    Chatting = 2,
    Learning = 3,
    BeOut = 4,
    Sleeping = 5,
    Playing = 6,
};
ENGINE_ENUM(NPCActionState, None, Activing, Chatting, Learning, BeOut, Sleeping, Playing)

}  // namespace Vantor::Quillan
