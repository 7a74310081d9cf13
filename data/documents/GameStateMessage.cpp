#include "data/documents/GameStateMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(GameStateMessage)

}  // namespace Vantor::Quillan
