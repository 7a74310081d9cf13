/*
 * Registers KPIContainer, the root that holds the list of KPIConfig records.
 */
#include "data/tables/missions/KPIContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(KPIContainer)

}  // namespace Vantor::Quillan
