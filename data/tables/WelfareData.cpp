#include "data/tables/WelfareData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WelfareData)

}  // namespace Vantor::Quillan
