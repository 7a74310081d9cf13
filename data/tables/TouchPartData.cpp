#include "data/tables/TouchPartData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TouchPartData)

}  // namespace Vantor::Quillan
