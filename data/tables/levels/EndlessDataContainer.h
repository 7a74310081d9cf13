#pragma once
// EndlessDataContainer: the root record of the table "Common/EndlessData": the endless levels.

#include <cstdint>
#include <memory>

#include "data/tables/levels/EndlessLevelData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_ENDLESS_DATA_CONTAINER_MEMBERS(X) \
    X(OptionalList, LevelDataItems, engine::List<std::shared_ptr<::Vantor::Quillan::EndlessLevelData>>)

class EndlessDataContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(EndlessDataContainer, engine::Object, QUILLAN_ENDLESS_DATA_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
