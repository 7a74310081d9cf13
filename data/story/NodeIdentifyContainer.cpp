#include "data/story/NodeIdentifyContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NodeIdentifyContainer)

}  // namespace Vantor::Quillan
