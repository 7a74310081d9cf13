#include "data/tables/ChatSubjectAnsowerData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ChatSubjectAnsowerData)

}  // namespace Vantor::Quillan
