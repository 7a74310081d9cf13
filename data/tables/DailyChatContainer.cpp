#include "data/tables/DailyChatContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(DailyChatContainer)

}  // namespace Vantor::Quillan
