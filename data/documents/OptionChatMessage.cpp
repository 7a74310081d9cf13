#include "data/documents/OptionChatMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(OptionChatMessage)

}  // namespace Vantor::Quillan
