#include "data/tables/LadderRewardData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LadderRewardData)

}  // namespace Vantor::Quillan
