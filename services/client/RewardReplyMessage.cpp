/*
 * Registers RewardReplyMessage with the engine; its list of shared rewards starts empty.
 */
#include "services/client/RewardReplyMessage.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(RewardReplyMessage)

}  // namespace Vantor::Quillan
