#include "data/tables/ExtraValue.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ExtraValue)

}  // namespace Vantor::Quillan
