#include "data/tables/activities/LearningChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LearningChatData)

}  // namespace Vantor::Quillan
