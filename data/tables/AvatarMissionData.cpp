#include "data/tables/AvatarMissionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AvatarMissionData)

}  // namespace Vantor::Quillan
