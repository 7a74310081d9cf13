/*
 * Registers PlatformInfo with the engine; its enumeration and three texts are declared in the
 * header.
 */
#include "services/client/PlatformInfo.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(PlatformInfo)

}  // namespace Vantor::Quillan
