#include "data/story/NodeTextInfo.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NodeTextInfo)

}  // namespace Vantor::Quillan
