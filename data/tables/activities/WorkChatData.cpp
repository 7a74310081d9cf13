/*
 * Registers WorkChatData under its own name, although it borrows TravelData's member list.
 */
#include "data/tables/activities/WorkChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WorkChatData)

}  // namespace Vantor::Quillan
