#pragma once
// How a counter is compared with its target.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class KPICompleteFunction : int32_t {
    Never = 0,
    Less = 1,
    LessEqual = 2,
    Greater = 3,
    GreaterEqual = 4,
    Equal = 5,
    NotEqual = 6,
    Always = 7,
};
ENGINE_ENUM(KPICompleteFunction, Never, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual, Always)

}  // namespace Vantor::Quillan
