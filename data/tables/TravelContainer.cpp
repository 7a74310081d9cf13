#include "data/tables/TravelContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TravelContainer)

}  // namespace Vantor::Quillan
