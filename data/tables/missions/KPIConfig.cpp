/*
 * Registers the KPIConfig record with the engine, once, from this source file.
 */
#include "data/tables/missions/KPIConfig.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(KPIConfig)

}  // namespace Vantor::Quillan
