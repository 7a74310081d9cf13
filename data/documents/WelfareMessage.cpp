#include "data/documents/WelfareMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(WelfareMessage)

}  // namespace Vantor::Quillan
