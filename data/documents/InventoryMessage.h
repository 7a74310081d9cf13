#pragma once
// InventoryMessage: the client copy of the inventory record. Its seven dictionaries are
// observable; an applied delta removes and adds entries through their ordinary operations, so
// the bag, collection, wardrobe and shop screens hear every change. Same change-set format as
// InventoryMessageEx (InventoryParts.h).

#include "data/documents/InventoryParts.h"
#include "framework/binding/ObservableDictionary.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_INVENTORY_MESSAGE(X) QUILLAN_INVENTORY_PARTS(X, Vantor::ObservableDictionary)

class InventoryMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(InventoryMessage, QUILLAN_INVENTORY_MESSAGE)
};

}  // namespace Vantor::Quillan
