/*
 * Registers LevelTaskData, the record type that LevelContainer holds as its tasks.
 */
#include "data/tables/levels/LevelTaskData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LevelTaskData)

}  // namespace Vantor::Quillan
