#include "data/tables/FloatPayment.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(FloatPayment)

}  // namespace Vantor::Quillan
