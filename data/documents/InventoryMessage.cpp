#include "data/documents/InventoryMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(InventoryMessage)

}  // namespace Vantor::Quillan
