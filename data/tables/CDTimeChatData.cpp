#include "data/tables/CDTimeChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CDTimeChatData)

}  // namespace Vantor::Quillan
