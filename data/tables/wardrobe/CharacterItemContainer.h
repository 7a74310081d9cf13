#pragma once
// CharacterItemContainer: the root record of the table "Common/CharacterItems": the avatars.

#include <cstdint>
#include <memory>

#include "data/tables/wardrobe/CharacterItemData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_CHARACTER_ITEM_CONTAINER_MEMBERS(X) \
    X(OptionalList, CharacterItems, engine::List<std::shared_ptr<::Vantor::Quillan::CharacterItemData>>)

class CharacterItemContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(CharacterItemContainer, engine::Object, QUILLAN_CHARACTER_ITEM_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
