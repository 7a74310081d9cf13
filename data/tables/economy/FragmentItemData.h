/*
 * Describes one fragment that can also be handled through IItemData. FragmentItemContainer holds
 * these records in its list.
 */
#pragma once
// FragmentItemData: a fragment item.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ItemType.h"
#include "data/tables/IItemData.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// The item type and id use ItemDataField instead of Field, as in CurrencyItemData and
// SpecialItemData, which also derive from IItemData. Keep the kind and the base class together.
#define QUILLAN_FRAGMENT_ITEM_DATA_MEMBERS(X) \
    X(ItemDataField, ItemType, ::Vantor::Quillan::ItemType) \
    X(ItemDataField, ItemID,   std::optional<std::string>) \
    X(Field, IconName,         std::optional<std::string>) \
    X(Field, Name,             std::optional<std::string>) \
    X(Field, Description,      std::optional<std::string>) \
    X(Field, UnlockDesc,       std::optional<std::string>)

class FragmentItemData final : public engine::Object, public IItemData {
    QUILLAN_TABLE_RECORD(FragmentItemData, engine::Object, QUILLAN_FRAGMENT_ITEM_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
