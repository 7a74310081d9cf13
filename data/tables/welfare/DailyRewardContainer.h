#pragma once
// DailyRewardContainer: the root record of the table "Common/DailyRewardData": the sign-in days.

#include <cstdint>
#include <memory>

#include "data/tables/welfare/DailyRewardData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_DAILY_REWARD_CONTAINER_MEMBERS(X) \
    X(OptionalList, DailyRewards, engine::List<std::shared_ptr<::Vantor::Quillan::DailyRewardData>>)

class DailyRewardContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(DailyRewardContainer, engine::Object, QUILLAN_DAILY_REWARD_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
