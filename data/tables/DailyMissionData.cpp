#include "data/tables/DailyMissionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(DailyMissionData)

}  // namespace Vantor::Quillan
