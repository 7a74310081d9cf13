#include "data/tables/activities/GoOutData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GoOutData)

}  // namespace Vantor::Quillan
