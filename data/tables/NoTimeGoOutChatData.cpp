#include "data/tables/NoTimeGoOutChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NoTimeGoOutChatData)

}  // namespace Vantor::Quillan
