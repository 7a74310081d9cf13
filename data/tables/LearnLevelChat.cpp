#include "data/tables/LearnLevelChat.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LearnLevelChat)

}  // namespace Vantor::Quillan
