#pragma once
// RewardReplyMessage: the rewards a reply grants or shows.

#include <memory>

#include "data/tables/Reward.h"
#include "engine/core/List.h"
#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_REWARD_REPLY_MESSAGE(X) \
    X(List, Rewards, engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>)

class RewardReplyMessage final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(RewardReplyMessage, QUILLAN_REWARD_REPLY_MESSAGE)
};

}  // namespace Vantor::Quillan
