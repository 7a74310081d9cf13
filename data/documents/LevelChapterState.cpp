#include "data/documents/LevelChapterState.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(LevelChapterState)

}  // namespace Vantor::Quillan
