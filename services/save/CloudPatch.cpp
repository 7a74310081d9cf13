#include "services/save/CloudPatch.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CloudPatch)

}  // namespace Vantor::Quillan
