#include "services/client/ViewAdReplyMessage.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ViewAdReplyMessage)

}  // namespace Vantor::Quillan
