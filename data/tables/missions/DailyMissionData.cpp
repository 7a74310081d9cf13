/*
 * Registers DailyMissionData with the engine; its members are declared in the header.
 */
#include "data/tables/missions/DailyMissionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(DailyMissionData)

}  // namespace Vantor::Quillan
