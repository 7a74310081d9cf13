#include "data/tables/TouchChatContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TouchChatContainer)

}  // namespace Vantor::Quillan
