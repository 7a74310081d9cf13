/*
 * Registers TravelData once, in its own source file.
 */
#include "data/tables/activities/TravelData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TravelData)

}  // namespace Vantor::Quillan
