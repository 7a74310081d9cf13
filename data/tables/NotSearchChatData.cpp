#include "data/tables/NotSearchChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NotSearchChatData)

}  // namespace Vantor::Quillan
