#include "data/tables/PlayerLevelDataContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(PlayerLevelDataContainer)

}  // namespace Vantor::Quillan
