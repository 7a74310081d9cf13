#include "data/tables/ClothespressContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ClothespressContainer)

}  // namespace Vantor::Quillan
