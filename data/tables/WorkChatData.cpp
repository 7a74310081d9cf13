#include "data/tables/WorkChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WorkChatData)

}  // namespace Vantor::Quillan
