/*
 * Registers FragmentItemContainer, the root record, separately from the FragmentItemData rows it
 * holds.
 */
#include "data/tables/economy/FragmentItemContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(FragmentItemContainer)

}  // namespace Vantor::Quillan
