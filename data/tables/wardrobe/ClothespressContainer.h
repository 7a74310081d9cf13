#pragma once
// ClothespressContainer: the root record of the table "Common/ClothespressData": the wardrobe's parts and styles.

#include <cstdint>
#include <memory>

#include "data/tables/wardrobe/PartData.h"
#include "data/tables/wardrobe/StyleData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_CLOTHESPRESS_CONTAINER_MEMBERS(X) \
    X(OptionalList, Parts,  engine::List<std::shared_ptr<::Vantor::Quillan::PartData>>) \
    X(OptionalList, Styles, engine::List<std::shared_ptr<::Vantor::Quillan::StyleData>>)

class ClothespressContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(ClothespressContainer, engine::Object, QUILLAN_CLOTHESPRESS_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
