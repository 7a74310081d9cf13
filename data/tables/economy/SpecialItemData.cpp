/*
 * Registers SpecialItemData with the engine; its members are declared in the header.
 */
#include "data/tables/economy/SpecialItemData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SpecialItemData)

}  // namespace Vantor::Quillan
