/*
 * Declares one avatar row as a single member list that the record macro expands, and lets the row
 * also be handled through the IItemData interface.
 */
#pragma once
// CharacterItemData: an avatar: its grade, how it is unlocked and what it costs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/ItemType.h"
#include "data/tables/wardrobe/CharacterGrade.h"
#include "data/tables/wardrobe/CharacterUnlockType.h"
#include "data/tables/IItemData.h"
#include "data/tables/economy/Payment.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// Keep the types fully qualified: members such as ItemType and Payment share their type's name,
// which they would hide inside the class. MissionID is a plain int32_t, so unlike the optional
// strings it has no separate state for a missing value.
#define QUILLAN_CHARACTER_ITEM_DATA_MEMBERS(X) \
    X(ItemDataField, ItemType, ::Vantor::Quillan::ItemType) \
    X(ItemDataField, ItemID,   std::optional<std::string>) \
    X(Field, IconName,         std::optional<std::string>) \
    X(Field, AssetName,        std::optional<std::string>) \
    X(Field, Name,             std::optional<std::string>) \
    X(Field, Grade,            ::Vantor::Quillan::CharacterGrade) \
    X(Field, UnlockType,       ::Vantor::Quillan::CharacterUnlockType) \
    X(OptionalRecord, Payment, ::Vantor::Quillan::Payment) \
    X(Field, ProductID,        std::optional<std::string>) \
    X(Field, MissionID,        int32_t) \
    X(Field, AdItemID,         std::optional<std::string>) \
    X(Field, MirelhueItemID,   std::optional<std::string>)

class CharacterItemData final : public engine::Object, public IItemData {
    QUILLAN_TABLE_RECORD(CharacterItemData, engine::Object, QUILLAN_CHARACTER_ITEM_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
