#pragma once
// SystemEventMessage: an event a remote server pushes to the client, with its arguments as text.

#include <string>

#include "data/common/SystemEventType.h"
#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_SYSTEM_EVENT_MESSAGE(X) \
    X(Field, type, ::Vantor::Quillan::SystemEventType) \
    X(Field, args, std::string)

class SystemEventMessage final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(SystemEventMessage, QUILLAN_SYSTEM_EVENT_MESSAGE)
};

}  // namespace Vantor::Quillan
