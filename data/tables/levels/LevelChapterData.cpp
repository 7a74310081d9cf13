/*
 * Registers LevelChapterData, the record type that LevelContainer holds as its chapters.
 */
#include "data/tables/levels/LevelChapterData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LevelChapterData)

}  // namespace Vantor::Quillan
