/*
 * Registers LadderGroupData here so that including its header does not repeat it.
 */
#include "data/tables/missions/LadderGroupData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LadderGroupData)

}  // namespace Vantor::Quillan
