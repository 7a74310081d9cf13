#pragma once
// The platform a client runs on.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class DevicePlatform : int32_t {
    Android = 0,
    iOS = 1,
};
ENGINE_ENUM(DevicePlatform, Android, iOS)

}  // namespace Vantor::Quillan
