#pragma once
// A fault of the game service as a whole, told to the client.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ServerError : int32_t {
    None = 0,
    InvalidSession = 1,
};
ENGINE_ENUM(ServerError, None, InvalidSession)

}  // namespace Vantor::Quillan
