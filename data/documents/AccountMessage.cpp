#include "data/documents/AccountMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(AccountMessage)

}  // namespace Vantor::Quillan
