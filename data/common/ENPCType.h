#pragma once
// Which companion a row or an event concerns: the lead character, the pet, or both.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ENPCType : int32_t {
    None = 0,
    Lead = 1,
    Pet = 2,
    Both = 3,
};
ENGINE_ENUM(ENPCType, None, Lead, Pet, Both)

}  // namespace Vantor::Quillan
