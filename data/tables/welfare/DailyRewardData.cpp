/*
 * Registers the DailyRewardData record, the element type of DailyRewardContainer's list.
 */
#include "data/tables/welfare/DailyRewardData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(DailyRewardData)

}  // namespace Vantor::Quillan
