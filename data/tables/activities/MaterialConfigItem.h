#pragma once
// MaterialConfigItem: an item and the quantity of it that something costs.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ItemType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_MATERIAL_CONFIG_ITEM_MEMBERS(X) \
    X(Field, ItemType, ::Vantor::Quillan::ItemType) \
    X(Field, ItemID,   std::optional<std::string>) \
    X(Field, Number,   int32_t)

class MaterialConfigItem final : public engine::Object {
    QUILLAN_TABLE_RECORD(MaterialConfigItem, engine::Object, QUILLAN_MATERIAL_CONFIG_ITEM_MEMBERS)
};

}  // namespace Vantor::Quillan
