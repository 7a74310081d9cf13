#pragma once
// The player's currencies.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class CurrencyType : int32_t {
    Gold = 0,
    Diamond = 1,
    Favor = 2,
    Memory = 3,
    CNY = 4,
};
ENGINE_ENUM(CurrencyType, Gold, Diamond, Favor, Memory, CNY)

}  // namespace Vantor::Quillan
