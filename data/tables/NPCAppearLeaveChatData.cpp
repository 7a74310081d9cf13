#include "data/tables/NPCAppearLeaveChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NPCAppearLeaveChatData)

}  // namespace Vantor::Quillan
