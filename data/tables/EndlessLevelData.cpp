#include "data/tables/EndlessLevelData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(EndlessLevelData)

}  // namespace Vantor::Quillan
