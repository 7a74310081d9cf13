#pragma once
// The shop a product is sold in; no rule reads it.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ShopType : int32_t {
    NormalShop = 0,
    QuickPayment = 1,
};
ENGINE_ENUM(ShopType, NormalShop, QuickPayment)

}  // namespace Vantor::Quillan
