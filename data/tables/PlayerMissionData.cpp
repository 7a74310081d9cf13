#include "data/tables/PlayerMissionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(PlayerMissionData)

}  // namespace Vantor::Quillan
