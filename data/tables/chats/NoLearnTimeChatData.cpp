/*
 * Registers NoLearnTimeChatData once, in its own source file.
 */
#include "data/tables/chats/NoLearnTimeChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NoLearnTimeChatData)

}  // namespace Vantor::Quillan
