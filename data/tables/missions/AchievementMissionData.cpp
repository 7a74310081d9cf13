/*
 * Registers AchievementMissionData with the engine; its members are declared in the header.
 */
#include "data/tables/missions/AchievementMissionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AchievementMissionData)

}  // namespace Vantor::Quillan
