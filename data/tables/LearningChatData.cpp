#include "data/tables/LearningChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LearningChatData)

}  // namespace Vantor::Quillan
