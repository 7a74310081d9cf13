#pragma once
// The player's identity as entered in the settings; the player document keeps its name as text.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class PlayerStatus : int32_t {
    None = 0,
    Worker = 1,
    Student = 2,
};
ENGINE_ENUM(PlayerStatus, None, Worker, Student)

}  // namespace Vantor::Quillan
