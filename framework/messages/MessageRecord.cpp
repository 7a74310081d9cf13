#include "framework/messages/MessageRecord.h"

namespace Vantor {

ENGINE_REGISTER(MessageRecord)

void MessageRecord::Describe(engine::TypeBuilder<MessageRecord>& t) {
    t.Event("PropertyChanged", &MessageRecord::propertyChanged_);
}

}  // namespace Vantor
