#include "data/tables/MissionContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(MissionContainer)

}  // namespace Vantor::Quillan
