#include "data/tables/TravelChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TravelChatData)

}  // namespace Vantor::Quillan
