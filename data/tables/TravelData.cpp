#include "data/tables/TravelData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TravelData)

}  // namespace Vantor::Quillan
