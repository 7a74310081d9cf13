#include "data/tables/ShopItemContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ShopItemContainer)

}  // namespace Vantor::Quillan
