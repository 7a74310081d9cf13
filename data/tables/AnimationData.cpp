#include "data/tables/AnimationData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AnimationData)

}  // namespace Vantor::Quillan
