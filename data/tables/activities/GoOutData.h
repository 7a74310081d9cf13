#pragma once
// GoOutData: a kind of outing: the hours away, what it costs and what it brings.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/GoOutType.h"
#include "data/tables/activities/MaterialConfigItem.h"
#include "data/tables/Reward.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_GO_OUT_DATA_MEMBERS(X) \
    X(Field, Id,                std::optional<std::string>) \
    X(Field, Type,              ::Vantor::Quillan::GoOutType) \
    X(Field, SpendTime,         float) \
    X(OptionalList, Materials,  engine::List<std::shared_ptr<::Vantor::Quillan::MaterialConfigItem>>) \
    X(OptionalList, RewardList, engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>) \
    X(Field, Weight,            float)

class GoOutData final : public engine::Object {
    QUILLAN_TABLE_RECORD(GoOutData, engine::Object, QUILLAN_GO_OUT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
