#include "services/client/StyleListMessage.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(StyleListMessage)

}  // namespace Vantor::Quillan
