#include "data/tables/activities/TravelChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TravelChatData)

}  // namespace Vantor::Quillan
