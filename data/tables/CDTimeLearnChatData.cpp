#include "data/tables/CDTimeLearnChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CDTimeLearnChatData)

}  // namespace Vantor::Quillan
