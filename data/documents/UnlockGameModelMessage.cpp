#include "data/documents/UnlockGameModelMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(UnlockGameModelMessage)

}  // namespace Vantor::Quillan
