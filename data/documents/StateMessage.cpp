#include "data/documents/StateMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(StateMessage)

}  // namespace Vantor::Quillan
