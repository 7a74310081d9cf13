/*
 * Registers GreetChatData, the element type of DailyChatContainer's GreetChats.
 */
#include "data/tables/chats/GreetChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GreetChatData)

}  // namespace Vantor::Quillan
