/*
 * Registers FreeGachaboxCountdownMessage with the engine; its members come from the header's list.
 */
#include "services/client/FreeGachaboxCountdownMessage.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(FreeGachaboxCountdownMessage)

}  // namespace Vantor::Quillan
