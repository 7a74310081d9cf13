#pragma once
// The outcome of sending a mail to the game's service team.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ServiceMailResult : int32_t {
    Success = 0,
    InvalidMessage = 1,
    InvalidContent = 2,
};
ENGINE_ENUM(ServiceMailResult, Success, InvalidMessage, InvalidContent)

}  // namespace Vantor::Quillan
