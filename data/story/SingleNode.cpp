#include "data/story/SingleNode.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SingleNode)

}  // namespace Vantor::Quillan
