/*
 * Registers the root record of the sign-in table with the engine.
 */
#include "data/tables/welfare/DailyRewardContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(DailyRewardContainer)

}  // namespace Vantor::Quillan
