#include "services/client/SystemEventMessage.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SystemEventMessage)

}  // namespace Vantor::Quillan
