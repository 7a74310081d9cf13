#include "data/tables/GiftContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GiftContainer)

}  // namespace Vantor::Quillan
