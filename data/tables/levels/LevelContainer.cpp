/*
 * Registers LevelContainer, the root that holds chapters, levels and level tasks.
 */
#include "data/tables/levels/LevelContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LevelContainer)

}  // namespace Vantor::Quillan
