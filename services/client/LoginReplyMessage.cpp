/*
 * Registers LoginReplyMessage with the engine; its single text member is declared in the header.
 */
#include "services/client/LoginReplyMessage.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LoginReplyMessage)

}  // namespace Vantor::Quillan
