#include "data/tables/GoOutData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GoOutData)

}  // namespace Vantor::Quillan
