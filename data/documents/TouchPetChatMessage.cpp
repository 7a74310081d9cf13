#include "data/documents/TouchPetChatMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(TouchPetChatMessage)

}  // namespace Vantor::Quillan
