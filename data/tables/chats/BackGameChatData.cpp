/*
 * Registers BackGameChatData, the element type of DailyChatContainer's BackGameChats.
 */
#include "data/tables/chats/BackGameChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BackGameChatData)

}  // namespace Vantor::Quillan
