/*
 * Registers PetTouchLeadChatData once, outside the header that declares it.
 */
#include "data/tables/chats/PetTouchLeadChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(PetTouchLeadChatData)

}  // namespace Vantor::Quillan
