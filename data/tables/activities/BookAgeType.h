#pragma once
// The age a subject belongs to.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class BookAgeType : int32_t {
    None = 0,
    Past = 1,
    Now = 2,
};
ENGINE_ENUM(BookAgeType, None, Past, Now)

}  // namespace Vantor::Quillan
