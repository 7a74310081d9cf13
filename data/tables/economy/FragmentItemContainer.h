#pragma once
// FragmentItemContainer: the root record of the table "Common/FragmentItems": the fragments.

#include <cstdint>
#include <memory>

#include "data/tables/economy/FragmentItemData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_FRAGMENT_ITEM_CONTAINER_MEMBERS(X) \
    X(OptionalList, FragmentItems, engine::List<std::shared_ptr<::Vantor::Quillan::FragmentItemData>>)

class FragmentItemContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(FragmentItemContainer, engine::Object, QUILLAN_FRAGMENT_ITEM_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
