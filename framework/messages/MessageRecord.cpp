#include "framework/messages/MessageRecord.h"

namespace Vantor {

ENGINE_REGISTER(MessageRecord)

}  // namespace Vantor
