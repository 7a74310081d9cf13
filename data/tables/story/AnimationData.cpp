/*
 * Registers AnimationData, a pair of optional strings.
 */
#include "data/tables/story/AnimationData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AnimationData)

}  // namespace Vantor::Quillan
