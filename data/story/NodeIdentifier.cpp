#include "data/story/NodeIdentifier.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NodeIdentifier)

}  // namespace Vantor::Quillan
