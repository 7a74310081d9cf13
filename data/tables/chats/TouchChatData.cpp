/*
 * Registers TouchChatData with the engine; its members are declared in the header.
 */
#include "data/tables/chats/TouchChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TouchChatData)

}  // namespace Vantor::Quillan
