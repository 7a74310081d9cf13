#include "data/tables/CustomChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CustomChatData)

}  // namespace Vantor::Quillan
