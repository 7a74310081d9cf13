#pragma once
// WelfareData: a prize of the welfare lottery and its weight in the draw.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/Reward.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_WELFARE_DATA_MEMBERS(X) \
    X(Field, Id,                int32_t) \
    X(Field, RewardLevel,       std::optional<std::string>) \
    X(OptionalList, RewardList, engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>) \
    X(Field, Weight,            float)

class WelfareData final : public engine::Object {
    QUILLAN_TABLE_RECORD(WelfareData, engine::Object, QUILLAN_WELFARE_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
