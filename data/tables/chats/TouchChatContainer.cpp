/*
 * Registers TouchChatContainer, the root that holds the touch and swipe records.
 */
#include "data/tables/chats/TouchChatContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TouchChatContainer)

}  // namespace Vantor::Quillan
