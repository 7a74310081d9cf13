/*
 * Registers CDTimeChatData; CDTimeLearnChatData has a registration of its own.
 */
#include "data/tables/chats/CDTimeChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CDTimeChatData)

}  // namespace Vantor::Quillan
