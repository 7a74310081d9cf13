#pragma once
// ShopItemData: a product of the shop: the item sold and its price.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/CurrencyType.h"
#include "data/common/ItemType.h"
#include "data/tables/ItemReferenceData.h"
#include "data/tables/economy/ShopType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_SHOP_ITEM_DATA_MEMBERS(X) \
    X(Field, Category,         ::Vantor::Quillan::ItemType) \
    X(Field, Type,             ::Vantor::Quillan::ShopType) \
    X(Field, Currency,         ::Vantor::Quillan::CurrencyType) \
    X(Field, DefaultPrice,     double) \
    X(OptionalRecord, ItemRef, ::Vantor::Quillan::ItemReferenceData) \
    X(Field, ProductID,        std::optional<std::string>)

class ShopItemData final : public engine::Object {
    QUILLAN_TABLE_RECORD(ShopItemData, engine::Object, QUILLAN_SHOP_ITEM_DATA_MEMBERS)
public:
    // The price the in-game shop charges: DefaultPrice without its fraction (toward zero).
    int32_t IntPrice() const;
};

}  // namespace Vantor::Quillan
