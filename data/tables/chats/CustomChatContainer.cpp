/*
 * Registers the CustomChatContainer root; its rows register themselves in their own files.
 */
#include "data/tables/chats/CustomChatContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CustomChatContainer)

}  // namespace Vantor::Quillan
