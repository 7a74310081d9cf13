#pragma once
// KPIContainer: the root record of the table "Common/KPIConfig": how each counter is kept.

#include <cstdint>
#include <memory>

#include "data/tables/missions/KPIConfig.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_KPI_CONTAINER_MEMBERS(X) \
    X(OptionalList, Configs, engine::List<std::shared_ptr<::Vantor::Quillan::KPIConfig>>)

class KPIContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(KPIContainer, engine::Object, QUILLAN_KPI_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
