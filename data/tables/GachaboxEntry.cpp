#include "data/tables/GachaboxEntry.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GachaboxEntry)

}  // namespace Vantor::Quillan
