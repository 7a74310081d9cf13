#pragma once
// Inventory: the persistent document of what the player owns: unlocked story sections, bought
// styles, album pictures, background characters, three collections of character items and two
// target-reward slots. Only the local server changes it, by adding records to the dictionaries or
// changing records in place; its record is the server form InventoryMessageEx, and the client
// copy (InventoryMessage) applies the change sets of GetMessageBuffer.
//
// "Inventory.json" holds the nine parts in the order of InventoryParts.h (the two target records
// between SectionItems and ClothItems; the change set sends them last). Reading a save fills the
// dictionaries entry by entry through the records' setters, so every loaded record is new to the
// shadow copies and the first change set after loading carries the whole inventory. A null part
// in a save keeps the new, empty one.
//
// Threads: see Document.h.

#include "data/documents/Document.h"
#include "data/documents/DocumentMembers.h"
#include "data/documents/InventoryMessageEx.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

class Inventory final : public Document {
    ENGINE_OBJECT(Inventory, Document)
    QUILLAN_DOCUMENT(Inventory, InventoryMessageEx, QUILLAN_INVENTORY_MESSAGE_EX)

public:
    Inventory() = default;

private:
    static void Describe(engine::TypeBuilder<Inventory>& t);
};

}  // namespace Vantor::Quillan
