#include "data/documents/LevelState.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(LevelState)

}  // namespace Vantor::Quillan
