/*
 * Registers MissionContainer, the root over two separate mission lists.
 */
#include "data/tables/missions/MissionContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(MissionContainer)

}  // namespace Vantor::Quillan
