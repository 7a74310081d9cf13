/*
 * Declares one sign-in day as a record whose list can hold several rewards.
 */
#pragma once
// DailyRewardData: the rewards of one sign-in day.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/Reward.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// Day is a plain int32_t with no state for a missing value, and the rewards are shared pointers,
// so copying the list shares the Reward objects.
#define QUILLAN_DAILY_REWARD_DATA_MEMBERS(X) \
    X(Field, Day,               int32_t) \
    X(Field, Title,             std::optional<std::string>) \
    X(Field, Description,       std::optional<std::string>) \
    X(OptionalList, RewardList, engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>)

class DailyRewardData final : public engine::Object {
    QUILLAN_TABLE_RECORD(DailyRewardData, engine::Object, QUILLAN_DAILY_REWARD_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
