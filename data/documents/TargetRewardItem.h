#pragma once
// A target reward slot of the inventory (the lottery box's and the daily reward's).

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ItemType.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_TARGET_REWARD_ITEM(X)                         \
    X(Field, ItemType, 0, Json, ::Vantor::Quillan::ItemType)  \
    X(Field, ItemID, 1, Json, std::optional<std::string>)     \
    X(Field, ItemAmount, 2, Json, int32_t)

class TargetRewardItem final : public Vantor::MessageRecord {
    VANTOR_RECORD(TargetRewardItem, QUILLAN_TARGET_REWARD_ITEM)
};

}  // namespace Vantor::Quillan
