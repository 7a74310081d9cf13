/*
 * Declares one wearable style as a single member list that the record macro expands, and lets the
 * row also be handled through the IItemData interface, as CharacterItemData does.
 */
#pragma once
// StyleData: a wearable style: the part it dresses, the model template it shows and the model parts it
// covers.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/ItemType.h"
#include "data/common/PartType.h"
#include "data/tables/wardrobe/EClothChangeType.h"
#include "data/tables/IItemData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// ItemType needs its full qualification because the member of that name would hide the type inside
// the class. TemplatePartNames holds strings by value, unlike the lists of shared records in the
// containers. IsDefault is a plain bool, so it cannot tell a missing value from false.
#define QUILLAN_STYLE_DATA_MEMBERS(X) \
    X(ItemDataField, ItemType,         ::Vantor::Quillan::ItemType) \
    X(ItemDataField, ItemID,           std::optional<std::string>) \
    X(Field, PartName,                 std::optional<std::string>) \
    X(Field, Type,                     ::Vantor::Quillan::PartType) \
    X(Field, IsDefault,                bool) \
    X(Field, TemplateName,             std::optional<std::string>) \
    X(Field, ChangeType,               ::Vantor::Quillan::EClothChangeType) \
    X(OptionalList, TemplatePartNames, engine::List<std::string>) \
    X(Field, Texture,                  std::optional<std::string>) \
    X(Field, Desc,                     std::optional<std::string>) \
    X(Field, UnSelectIcon,             std::optional<std::string>) \
    X(Field, SelectIcon,               std::optional<std::string>) \
    X(Field, ShopItemId,               std::optional<std::string>) \
    X(Field, UnlockSection,            std::optional<std::string>)

class StyleData final : public engine::Object, public IItemData {
    QUILLAN_TABLE_RECORD(StyleData, engine::Object, QUILLAN_STYLE_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
