#include "data/tables/ReviveItemContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ReviveItemContainer)

}  // namespace Vantor::Quillan
