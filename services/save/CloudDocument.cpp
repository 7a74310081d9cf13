#include "services/save/CloudDocument.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CloudDocument)

}  // namespace Vantor::Quillan
