#include "data/tables/LadderMissionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LadderMissionData)

}  // namespace Vantor::Quillan
