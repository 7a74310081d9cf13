/*
 * Registers AvatarMissionData with the engine; its members are declared in the header.
 */
#include "data/tables/missions/AvatarMissionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AvatarMissionData)

}  // namespace Vantor::Quillan
