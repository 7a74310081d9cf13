/*
 * Registers the root record of the welfare table with the engine.
 */
#include "data/tables/welfare/WelfareContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WelfareContainer)

}  // namespace Vantor::Quillan
