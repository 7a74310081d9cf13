#include "data/tables/AchievementMissionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AchievementMissionData)

}  // namespace Vantor::Quillan
