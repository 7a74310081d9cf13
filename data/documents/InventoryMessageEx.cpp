#include "data/documents/InventoryMessageEx.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(InventoryMessageEx)

}  // namespace Vantor::Quillan
