/*
 * Registers FloatPayment, whose price is a float where Payment has an int32_t.
 */
#include "data/tables/economy/FloatPayment.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(FloatPayment)

}  // namespace Vantor::Quillan
