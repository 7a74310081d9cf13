/*
 * Declares an album entry that is both an engine object and an item.
 */
#pragma once
// AlbumData: an album picture and the section that unlocks it.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ItemType.h"
#include "data/tables/IItemData.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// ItemType and ItemID use ItemDataField, the row kind seen in records that derive from IItemData.
// The leading :: keeps the type ItemType apart from the member of the same name.
#define QUILLAN_ALBUM_DATA_MEMBERS(X) \
    X(ItemDataField, ItemType, ::Vantor::Quillan::ItemType) \
    X(ItemDataField, ItemID,   std::optional<std::string>) \
    X(Field, Name,             std::optional<std::string>) \
    X(Field, IconName,         std::optional<std::string>) \
    X(Field, PictureName,      std::optional<std::string>) \
    X(Field, Description,      std::optional<std::string>) \
    X(Field, UnlockSection,    std::optional<std::string>)

class AlbumData final : public engine::Object, public IItemData {
    QUILLAN_TABLE_RECORD(AlbumData, engine::Object, QUILLAN_ALBUM_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
