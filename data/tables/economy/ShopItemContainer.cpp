/*
 * Registers ShopItemContainer, the root record, separately from the ShopItemData rows it holds.
 */
#include "data/tables/economy/ShopItemContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ShopItemContainer)

}  // namespace Vantor::Quillan
