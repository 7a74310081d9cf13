#include "data/tables/CurrencyItemContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CurrencyItemContainer)

}  // namespace Vantor::Quillan
