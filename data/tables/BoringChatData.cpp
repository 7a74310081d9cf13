#include "data/tables/BoringChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BoringChatData)

}  // namespace Vantor::Quillan
