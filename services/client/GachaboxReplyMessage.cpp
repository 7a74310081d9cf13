/*
 * Registers GachaboxReplyMessage with the engine; the header's macro supplies its property table.
 */
#include "services/client/GachaboxReplyMessage.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GachaboxReplyMessage)

}  // namespace Vantor::Quillan
