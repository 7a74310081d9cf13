/*
 * Registers Payment, the record type that ReviveItemData uses for both its prices.
 */
#include "data/tables/economy/Payment.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(Payment)

}  // namespace Vantor::Quillan
