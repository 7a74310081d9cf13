/*
 * Describes a special item that can also be handled through IItemData. Its additional numbers sit
 * in a nested ExtraValue record, so they are read through ExtraInfo and not from the item itself.
 */
#pragma once
// SpecialItemData: a special item; no table holds it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/ItemType.h"
#include "data/tables/economy/Category.h"
#include "data/tables/economy/ExtraValue.h"
#include "data/tables/IItemData.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// ItemType and ItemCategory are different classifications with different enums. The full name of
// ItemType is needed because the member has the same name as its type.
#define QUILLAN_SPECIAL_ITEM_DATA_MEMBERS(X) \
    X(ItemDataField, ItemType,   ::Vantor::Quillan::ItemType) \
    X(ItemDataField, ItemID,     std::optional<std::string>) \
    X(Field, ItemCategory,       ::Vantor::Quillan::Category) \
    X(Field, IconName,           std::optional<std::string>) \
    X(Field, Name,               std::optional<std::string>) \
    X(Field, BagDescription,     std::optional<std::string>) \
    X(Field, Description,        std::optional<std::string>) \
    X(OptionalRecord, ExtraInfo, ::Vantor::Quillan::ExtraValue)

class SpecialItemData final : public engine::Object, public IItemData {
    QUILLAN_TABLE_RECORD(SpecialItemData, engine::Object, QUILLAN_SPECIAL_ITEM_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
