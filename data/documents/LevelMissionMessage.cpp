#include "data/documents/LevelMissionMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(LevelMissionMessage)

}  // namespace Vantor::Quillan
