#include "data/tables/DateTimeRange.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(DateTimeRange)

}  // namespace Vantor::Quillan
