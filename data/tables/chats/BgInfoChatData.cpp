/*
 * Registers BgInfoChatData once, outside the header that declares it.
 */
#include "data/tables/chats/BgInfoChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BgInfoChatData)

}  // namespace Vantor::Quillan
