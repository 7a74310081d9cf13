#pragma once
// The outcome of loading a story section for the chat box.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class EChatLoadResult : int32_t {
    None = 0,
    Success = 1,
    Fail = 2,
    NoNew = 3,
};
ENGINE_ENUM(EChatLoadResult, None, Success, Fail, NoNew)

}  // namespace Vantor::Quillan
