/*
 * Registers CongratulateChatData, the element type of DailyChatContainer's CongratulateChats.
 */
#include "data/tables/chats/CongratulateChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CongratulateChatData)

}  // namespace Vantor::Quillan
