#include "data/tables/GreetChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GreetChatData)

}  // namespace Vantor::Quillan
