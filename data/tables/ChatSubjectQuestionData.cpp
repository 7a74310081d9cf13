#include "data/tables/ChatSubjectQuestionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ChatSubjectQuestionData)

}  // namespace Vantor::Quillan
