#include "data/tables/LevelTaskData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LevelTaskData)

}  // namespace Vantor::Quillan
