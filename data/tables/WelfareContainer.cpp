#include "data/tables/WelfareContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WelfareContainer)

}  // namespace Vantor::Quillan
