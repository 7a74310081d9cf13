#include "data/tables/LevelContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LevelContainer)

}  // namespace Vantor::Quillan
