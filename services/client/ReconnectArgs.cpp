/*
 * Registers ReconnectArgs with the engine; its login type and four texts are declared in the
 * header.
 */
#include "services/client/ReconnectArgs.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ReconnectArgs)

}  // namespace Vantor::Quillan
