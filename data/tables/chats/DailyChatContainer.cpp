/*
 * Registers the DailyChatContainer root; its rows register themselves in their own files.
 */
#include "data/tables/chats/DailyChatContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(DailyChatContainer)

}  // namespace Vantor::Quillan
