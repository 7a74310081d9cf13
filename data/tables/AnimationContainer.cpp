#include "data/tables/AnimationContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AnimationContainer)

}  // namespace Vantor::Quillan
