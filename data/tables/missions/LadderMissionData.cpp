/*
 * Registers LadderMissionData, whose Reward list is declared in its header.
 */
#include "data/tables/missions/LadderMissionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LadderMissionData)

}  // namespace Vantor::Quillan
