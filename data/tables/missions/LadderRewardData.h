#pragma once
// LadderRewardData: the rewards of a ladder rank; no table holds it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/Reward.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_LADDER_REWARD_DATA_MEMBERS(X) \
    X(Field, RewardID,       std::optional<std::string>) \
    X(OptionalList, Rewards, engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>)

class LadderRewardData final : public engine::Object {
    QUILLAN_TABLE_RECORD(LadderRewardData, engine::Object, QUILLAN_LADDER_REWARD_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
