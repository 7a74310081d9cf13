#include "data/tables/DailyRewardContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(DailyRewardContainer)

}  // namespace Vantor::Quillan
