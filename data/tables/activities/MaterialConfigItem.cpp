#include "data/tables/activities/MaterialConfigItem.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(MaterialConfigItem)

}  // namespace Vantor::Quillan
