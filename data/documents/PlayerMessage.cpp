#include "data/documents/PlayerMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(PlayerMessage)

}  // namespace Vantor::Quillan
