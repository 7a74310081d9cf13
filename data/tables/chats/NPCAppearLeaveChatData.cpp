/*
 * Registers NPCAppearLeaveChatData once, outside the header that declares it.
 */
#include "data/tables/chats/NPCAppearLeaveChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NPCAppearLeaveChatData)

}  // namespace Vantor::Quillan
