#include "data/tables/KPIConfig.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(KPIConfig)

}  // namespace Vantor::Quillan
