#pragma once
// What an item is; rewards, payments and the bag name items by type and id. `album` is spelt in lower case in saves and tables.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ItemType : int32_t {
    None = 0,
    Currency = 1,
    Gold = 2,
    Diamond = 3,
    Favor = 4,
    Memory = 5,
    Clothing = 6,
    Gift = 7,
    album = 8,
    Time = 9,
    Character = 10,
};
ENGINE_ENUM(ItemType, None, Currency, Gold, Diamond, Favor, Memory, Clothing, Gift, album, Time, Character)

}  // namespace Vantor::Quillan
