/*
 * Registers FragmentItemData with the engine; its members are declared in the header.
 */
#include "data/tables/economy/FragmentItemData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(FragmentItemData)

}  // namespace Vantor::Quillan
