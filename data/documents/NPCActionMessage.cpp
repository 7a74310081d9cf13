#include "data/documents/NPCActionMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(NPCActionMessage)

}  // namespace Vantor::Quillan
