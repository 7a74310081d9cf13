#pragma once
// InventoryMessageEx: the inventory record inside the server's Inventory document, with plain
// dictionaries (InventoryParts.h). No mask of its own; its change set is the seven dictionary
// deltas and the two target records' change sets.

#include "data/documents/InventoryParts.h"
#include "engine/core/Dictionary.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_INVENTORY_MESSAGE_EX(X) QUILLAN_INVENTORY_PARTS(X, engine::Dictionary)

class InventoryMessageEx final : public Vantor::MessageRecord {
    VANTOR_RECORD(InventoryMessageEx, QUILLAN_INVENTORY_MESSAGE_EX)
};

}  // namespace Vantor::Quillan
