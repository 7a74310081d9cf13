#pragma once
// The world a chat subject or search word belongs to.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class EChatWorld : int32_t {
    RealWorld = 0,
    DemonWorld = 1,
};
ENGINE_ENUM(EChatWorld, RealWorld, DemonWorld)

}  // namespace Vantor::Quillan
