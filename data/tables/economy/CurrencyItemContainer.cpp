/*
 * Registers CurrencyItemContainer, the root record, separately from the CurrencyItemData rows it
 * holds.
 */
#include "data/tables/economy/CurrencyItemContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CurrencyItemContainer)

}  // namespace Vantor::Quillan
