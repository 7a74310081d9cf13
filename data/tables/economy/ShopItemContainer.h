#pragma once
// ShopItemContainer: the root record of the table "Common/ShopItems": the products of the shop.

#include <cstdint>
#include <memory>

#include "data/tables/economy/ShopItemData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_SHOP_ITEM_CONTAINER_MEMBERS(X) \
    X(OptionalList, ShopItems, engine::List<std::shared_ptr<::Vantor::Quillan::ShopItemData>>)

class ShopItemContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(ShopItemContainer, engine::Object, QUILLAN_SHOP_ITEM_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
