#include "data/tables/CurrencyItemData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CurrencyItemData)

}  // namespace Vantor::Quillan
