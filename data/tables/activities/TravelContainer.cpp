/*
 * Registers TravelContainer from a source file, so including the header never repeats it.
 */
#include "data/tables/activities/TravelContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TravelContainer)

}  // namespace Vantor::Quillan
