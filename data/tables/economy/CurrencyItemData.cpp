/*
 * Registers CurrencyItemData with the engine; its members are declared in the header.
 */
#include "data/tables/economy/CurrencyItemData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CurrencyItemData)

}  // namespace Vantor::Quillan
