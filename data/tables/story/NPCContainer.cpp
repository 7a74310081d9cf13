/*
 * Registers NPCContainer, the root over the NPCData records.
 */
#include "data/tables/story/NPCContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NPCContainer)

}  // namespace Vantor::Quillan
