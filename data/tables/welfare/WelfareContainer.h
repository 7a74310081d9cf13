#pragma once
// WelfareContainer: the root record of the table "Common/WelfareData": the prizes of the welfare lottery.

#include <cstdint>
#include <memory>

#include "data/tables/TableRecord.h"
#include "data/tables/welfare/WelfareData.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_WELFARE_CONTAINER_MEMBERS(X) \
    X(OptionalList, Welfares, engine::List<std::shared_ptr<::Vantor::Quillan::WelfareData>>)

class WelfareContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(WelfareContainer, engine::Object, QUILLAN_WELFARE_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
