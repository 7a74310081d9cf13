/*
 * Registers LadderRewardData, a string ID with a list of rewards.
 */
#include "data/tables/missions/LadderRewardData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LadderRewardData)

}  // namespace Vantor::Quillan
