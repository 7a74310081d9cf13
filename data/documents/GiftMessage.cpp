#include "data/documents/GiftMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(GiftMessage)

}  // namespace Vantor::Quillan
