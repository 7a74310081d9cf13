/*
 * Registers EnterGameChatData, the element type of DailyChatContainer's EnterGameChats.
 */
#include "data/tables/chats/EnterGameChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(EnterGameChatData)

}  // namespace Vantor::Quillan
