/*
 * Registers ChatSujectData, the element type of CustomChatContainer's ChatSujects.
 */
#include "data/tables/chats/ChatSujectData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ChatSujectData)

}  // namespace Vantor::Quillan
