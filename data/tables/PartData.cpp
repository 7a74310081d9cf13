#include "data/tables/PartData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(PartData)

}  // namespace Vantor::Quillan
