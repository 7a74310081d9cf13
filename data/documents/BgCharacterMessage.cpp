#include "data/documents/BgCharacterMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(BgCharacterMessage)

}  // namespace Vantor::Quillan
