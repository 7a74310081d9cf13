#include "data/documents/Inventory.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(Inventory)

void Inventory::Describe(engine::TypeBuilder<Inventory>& t) { QUILLAN_INVENTORY_MESSAGE_EX(QUILLAN_DOCUMENT_PROPERTY) }

}  // namespace Vantor::Quillan
