#include "data/tables/TouchChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TouchChatData)

}  // namespace Vantor::Quillan
