#include "data/tables/NPCContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NPCContainer)

}  // namespace Vantor::Quillan
