/*
 * Registers ReviveItemContainer, the root record, separately from the ReviveItemData rows it
 * holds.
 */
#include "data/tables/economy/ReviveItemContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ReviveItemContainer)

}  // namespace Vantor::Quillan
