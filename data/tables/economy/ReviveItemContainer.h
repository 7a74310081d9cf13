#pragma once
// ReviveItemContainer: the root record of the table "Common/ReviveItemData": the revive items.

#include <cstdint>
#include <memory>

#include "data/tables/economy/ReviveItemData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_REVIVE_ITEM_CONTAINER_MEMBERS(X) \
    X(OptionalList, ReviveItems, engine::List<std::shared_ptr<::Vantor::Quillan::ReviveItemData>>)

class ReviveItemContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(ReviveItemContainer, engine::Object, QUILLAN_REVIVE_ITEM_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
