#pragma once
// What a congratulation chat celebrates.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class CongratulateType : int32_t {
    Festival = 0,
    Birthday = 1,
    SameDay = 2,
};
ENGINE_ENUM(CongratulateType, Festival, Birthday, SameDay)

}  // namespace Vantor::Quillan
