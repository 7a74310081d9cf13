#include "data/documents/MissionMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(MissionMessage)

}  // namespace Vantor::Quillan
