/*
 * Registers NoTimeGoOutChatData, the element type of TravelContainer's NoTimeGoOutChats.
 */
#include "data/tables/chats/NoTimeGoOutChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NoTimeGoOutChatData)

}  // namespace Vantor::Quillan
