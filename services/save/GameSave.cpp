#include "services/save/GameSave.h"

#include "framework/json/JsonExtension.h"
#include "services/save/DatabaseService.h"

namespace Vantor::Quillan {

void GameSave::Load() {
    playerDoc = service_.LoadFromJson<Player>(service_.PlayerDocPath());
    inventoryDoc = service_.LoadFromJson<Inventory>(service_.InventoryDocPath());
    stateDoc = service_.LoadFromJson<State>(service_.StateDocPath());
}

void GameSave::Setup() {
    if (!HasDocuments()) return;
    service_.SetDocuments(JsonExtension::Clone(*playerDoc), JsonExtension::Clone(*inventoryDoc),
                          JsonExtension::Clone(*stateDoc));
}

}  // namespace Vantor::Quillan
