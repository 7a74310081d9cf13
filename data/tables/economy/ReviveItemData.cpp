/*
 * Registers ReviveItemData with the engine; its members are declared in the header.
 */
#include "data/tables/economy/ReviveItemData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ReviveItemData)

}  // namespace Vantor::Quillan
