#pragma once
// Whether a purchase went through.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class BuyResult : int32_t {
    Yes = 0,
    No = 1,
};
ENGINE_ENUM(BuyResult, Yes, No)

}  // namespace Vantor::Quillan
