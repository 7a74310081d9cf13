/*
 * Registers EndlessDataContainer, the root record, separately from the EndlessLevelData rows it
 * holds.
 */
#include "data/tables/levels/EndlessDataContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(EndlessDataContainer)

}  // namespace Vantor::Quillan
