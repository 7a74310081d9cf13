/*
 * Registers ServiceMailMessage with the engine; its two text members are declared in the header.
 */
#include "services/client/ServiceMailMessage.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ServiceMailMessage)

}  // namespace Vantor::Quillan
