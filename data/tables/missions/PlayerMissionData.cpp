/*
 * Registers PlayerMissionData, which the container lists beside the player levels.
 */
#include "data/tables/missions/PlayerMissionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(PlayerMissionData)

}  // namespace Vantor::Quillan
