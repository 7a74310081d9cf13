/*
 * Registers CDTimeLearnChatData, a type unrelated by inheritance to CDTimeChatData.
 */
#include "data/tables/chats/CDTimeLearnChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CDTimeLearnChatData)

}  // namespace Vantor::Quillan
