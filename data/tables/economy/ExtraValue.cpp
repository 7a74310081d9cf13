/*
 * Registers ExtraValue, the record type that SpecialItemData carries as ExtraInfo.
 */
#include "data/tables/economy/ExtraValue.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ExtraValue)

}  // namespace Vantor::Quillan
