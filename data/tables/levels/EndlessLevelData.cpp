/*
 * Registers EndlessLevelData with the engine; its members are declared in the header.
 */
#include "data/tables/levels/EndlessLevelData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(EndlessLevelData)

}  // namespace Vantor::Quillan
