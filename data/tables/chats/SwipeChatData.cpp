/*
 * Registers SwipeChatData with the engine, outside the header that TouchChatContainer includes.
 */
#include "data/tables/chats/SwipeChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SwipeChatData)

}  // namespace Vantor::Quillan
