#include "data/tables/GiftData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GiftData)

}  // namespace Vantor::Quillan
