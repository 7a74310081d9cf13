#include "services/save/GameSaveV101.h"

#include "framework/json/JsonExtension.h"
#include "services/save/GameSaveV100.h"

namespace Vantor::Quillan {

bool GameSaveV101::Update(IGameSave& last) {
    const auto* previous = dynamic_cast<const GameSaveV100*>(&last);
    if (!previous || !previous->HasDocuments()) return false;
    playerDoc = JsonExtension::Clone(*previous->playerDoc);
    inventoryDoc = JsonExtension::Clone(*previous->inventoryDoc);
    stateDoc = JsonExtension::Clone(*previous->stateDoc);
    for (const auto& [date, day] : stateDoc->Notes()) {
        if (day) day->NoteNPCDic().Clear();
    }
    return true;
}

}  // namespace Vantor::Quillan
