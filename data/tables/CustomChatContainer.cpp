#include "data/tables/CustomChatContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CustomChatContainer)

}  // namespace Vantor::Quillan
