/*
 * Registers MasterServerConfig with the engine from one source file; its fields come from the
 * macro table in the header.
 */
#include "services/account/MasterServerConfig.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(MasterServerConfig)

}  // namespace Vantor::Quillan
