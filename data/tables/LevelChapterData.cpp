#include "data/tables/LevelChapterData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LevelChapterData)

}  // namespace Vantor::Quillan
