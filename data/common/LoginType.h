#pragma once
// How an account logs in: by the device, or by a game account.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class LoginType : int32_t {
    DeviceID = 0,
    GameAccount = 1,
};
ENGINE_ENUM(LoginType, DeviceID, GameAccount)

}  // namespace Vantor::Quillan
