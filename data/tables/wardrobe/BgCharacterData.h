/*
 * Declares a collectible character that can be handled through IItemData, just as an album can.
 * Its CharacterType is an enum value, not a pointer to a BgCharacterTypeData.
 */
#pragma once
// BgCharacterData: a background character of the collection.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ItemType.h"
#include "data/tables/wardrobe/ECharacterType.h"
#include "data/tables/IItemData.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// CharacterType has the same enum type as in BgCharacterTypeData, so matching the two gives a
// character's type name and display order. UnlockSection is an optional string and can be absent.
#define QUILLAN_BG_CHARACTER_DATA_MEMBERS(X) \
    X(ItemDataField, ItemType, ::Vantor::Quillan::ItemType) \
    X(ItemDataField, ItemID,   std::optional<std::string>) \
    X(Field, Name,             std::optional<std::string>) \
    X(Field, CharacterType,    ::Vantor::Quillan::ECharacterType) \
    X(Field, IconName,         std::optional<std::string>) \
    X(Field, PictureName,      std::optional<std::string>) \
    X(Field, Description,      std::optional<std::string>) \
    X(Field, UnlockSection,    std::optional<std::string>)

class BgCharacterData final : public engine::Object, public IItemData {
    QUILLAN_TABLE_RECORD(BgCharacterData, engine::Object, QUILLAN_BG_CHARACTER_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
