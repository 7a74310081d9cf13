/*
 * Registers AnimationContainer, the root over the AnimationData records.
 */
#include "data/tables/story/AnimationContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AnimationContainer)

}  // namespace Vantor::Quillan
