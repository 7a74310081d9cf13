/*
 * Registers BoringChatData as a type separate from NotSearchChatData.
 */
#include "data/tables/chats/BoringChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BoringChatData)

}  // namespace Vantor::Quillan
