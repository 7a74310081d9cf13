/*
 * Registers LevelData with the engine; its members are declared in the header.
 */
#include "data/tables/levels/LevelData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LevelData)

}  // namespace Vantor::Quillan
