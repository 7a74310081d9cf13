/*
 * Describes a currency in the form of an item, so that it can also be handled through the
 * IItemData interface.
 */
#pragma once
// CurrencyItemData: a currency as an item: its currency type, name and icon.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/CurrencyType.h"
#include "data/common/ItemType.h"
#include "data/tables/IItemData.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// ItemType and CurrencyType name both a member and its type, so the types are written in full from
// the global namespace to keep the two apart inside the class.
#define QUILLAN_CURRENCY_ITEM_DATA_MEMBERS(X) \
    X(ItemDataField, ItemType, ::Vantor::Quillan::ItemType) \
    X(ItemDataField, ItemID,   std::optional<std::string>) \
    X(Field, CurrencyType,     ::Vantor::Quillan::CurrencyType) \
    X(Field, Name,             std::optional<std::string>) \
    X(Field, IconName,         std::optional<std::string>) \
    X(Field, Description,      std::optional<std::string>)

class CurrencyItemData final : public engine::Object, public IItemData {
    QUILLAN_TABLE_RECORD(CurrencyItemData, engine::Object, QUILLAN_CURRENCY_ITEM_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
