/*
 * Registers CustomChatData, the element type of CustomChatContainer's CustomChats.
 */
#include "data/tables/chats/CustomChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CustomChatData)

}  // namespace Vantor::Quillan
