#include "data/tables/CongratulateChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CongratulateChatData)

}  // namespace Vantor::Quillan
