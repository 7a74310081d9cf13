#pragma once
// CurrencyItemContainer: the root record of the table "Common/CurrencyItems": the currencies as items.

#include <cstdint>
#include <memory>

#include "data/tables/economy/CurrencyItemData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_CURRENCY_ITEM_CONTAINER_MEMBERS(X) \
    X(OptionalList, CurrencyItems, engine::List<std::shared_ptr<::Vantor::Quillan::CurrencyItemData>>)

class CurrencyItemContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(CurrencyItemContainer, engine::Object, QUILLAN_CURRENCY_ITEM_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
