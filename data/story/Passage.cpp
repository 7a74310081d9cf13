#include "data/story/Passage.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(Passage)

}  // namespace Vantor::Quillan
