#pragma once
// Success or failure of a request that has no finer outcome.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class Result : int32_t {
    Success = 0,
    Fail = 1,
};
ENGINE_ENUM(Result, Success, Fail)

}  // namespace Vantor::Quillan
