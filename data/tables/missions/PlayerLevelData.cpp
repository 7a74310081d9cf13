/*
 * Registers PlayerLevelData, the element type of the container's PlayerLevels list.
 */
#include "data/tables/missions/PlayerLevelData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(PlayerLevelData)

}  // namespace Vantor::Quillan
