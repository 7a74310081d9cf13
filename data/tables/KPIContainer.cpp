#include "data/tables/KPIContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(KPIContainer)

}  // namespace Vantor::Quillan
