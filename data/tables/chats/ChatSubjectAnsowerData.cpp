/*
 * Registers ChatSubjectAnsowerData, the element type of CustomChatContainer's Ansowers.
 */
#include "data/tables/chats/ChatSubjectAnsowerData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ChatSubjectAnsowerData)

}  // namespace Vantor::Quillan
