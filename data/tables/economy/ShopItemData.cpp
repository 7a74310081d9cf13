#include "data/tables/economy/ShopItemData.h"

#include <cmath>
#include <limits>

namespace Vantor::Quillan {

ENGINE_REGISTER(ShopItemData)

int32_t ShopItemData::IntPrice() const {
    const double price = std::trunc(DefaultPrice_);
    // A price outside 32 bits (or not a number) is a table fault; clamp rather than overflow.
    if (!(price >= std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (price > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(price);
}

}  // namespace Vantor::Quillan
