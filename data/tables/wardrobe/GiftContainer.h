#pragma once
// GiftContainer: the root record of the table "Common/GiftData": the gifts.

#include <cstdint>
#include <memory>

#include "data/tables/wardrobe/GiftData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_GIFT_CONTAINER_MEMBERS(X) \
    X(OptionalList, Gifts, engine::List<std::shared_ptr<::Vantor::Quillan::GiftData>>)

class GiftContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(GiftContainer, engine::Object, QUILLAN_GIFT_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
