#include "data/tables/activities/LearnLevelChat.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LearnLevelChat)

}  // namespace Vantor::Quillan
