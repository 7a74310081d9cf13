#include "services/save/GameSaveV100.h"

namespace Vantor::Quillan {

bool GameSaveV100::Update(IGameSave& /*last*/) { return true; }

}  // namespace Vantor::Quillan
