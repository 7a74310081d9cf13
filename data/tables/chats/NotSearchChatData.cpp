/*
 * Registers NotSearchChatData; BoringChatData, with the same members, registers separately.
 */
#include "data/tables/chats/NotSearchChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NotSearchChatData)

}  // namespace Vantor::Quillan
