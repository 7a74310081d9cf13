/*
 * Registers PlayerLevelDataContainer, the root for levels and missions alike.
 */
#include "data/tables/missions/PlayerLevelDataContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(PlayerLevelDataContainer)

}  // namespace Vantor::Quillan
