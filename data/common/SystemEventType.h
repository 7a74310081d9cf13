#pragma once
// Events a remote server pushes to the client.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class SystemEventType : int32_t {
    ForceLogout = 0,
};
ENGINE_ENUM(SystemEventType, ForceLogout)

}  // namespace Vantor::Quillan
