#include "data/tables/CustomTouchPartData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CustomTouchPartData)

}  // namespace Vantor::Quillan
