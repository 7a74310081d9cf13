#include "data/tables/SpecialItemData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SpecialItemData)

}  // namespace Vantor::Quillan
