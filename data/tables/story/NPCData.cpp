/*
 * Registers NPCData, whose hours are a DateTime and a float.
 */
#include "data/tables/story/NPCData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NPCData)

}  // namespace Vantor::Quillan
