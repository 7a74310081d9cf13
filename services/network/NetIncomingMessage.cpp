#include "services/network/NetIncomingMessage.h"

namespace Vantor::Quillan {

const char* ToString(NetIncomingMessageType type) {
    switch (type) {
        case NetIncomingMessageType::Data: return "Data";
        case NetIncomingMessageType::StatusChanged: return "StatusChanged";
        case NetIncomingMessageType::DebugMessage: return "DebugMessage";
        case NetIncomingMessageType::WarningMessage: return "WarningMessage";
        case NetIncomingMessageType::ErrorMessage: return "ErrorMessage";
    }
    return "Unknown";
}

}  // namespace Vantor::Quillan
