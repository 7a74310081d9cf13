#include "data/tables/GachaboxConfig.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GachaboxConfig)

}  // namespace Vantor::Quillan
