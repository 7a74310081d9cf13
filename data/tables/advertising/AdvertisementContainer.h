#pragma once
// AdvertisementContainer: the root record of the table "Common/AdvertisementData": one rewarded advertisement per
// category.

#include <cstdint>
#include <memory>

#include "data/tables/advertising/AdvertisementItem.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_ADVERTISEMENT_CONTAINER_MEMBERS(X) \
    X(OptionalList, AdvertisementItems, engine::List<std::shared_ptr<::Vantor::Quillan::AdvertisementItem>>)

class AdvertisementContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(AdvertisementContainer, engine::Object, QUILLAN_ADVERTISEMENT_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
