/*
 * Registers AccountArgs with the engine from one source file; its fields come from the macro table
 * in the header.
 */
#include "services/client/AccountArgs.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AccountArgs)

}  // namespace Vantor::Quillan
