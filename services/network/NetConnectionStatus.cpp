#include "services/network/NetConnectionStatus.h"

namespace Vantor::Quillan {

const char* ToString(NetConnectionStatus status) {
    switch (status) {
        case NetConnectionStatus::None: return "None";
        case NetConnectionStatus::Connecting: return "Connecting";
        case NetConnectionStatus::Connected: return "Connected";
        case NetConnectionStatus::Disconnecting: return "Disconnecting";
        case NetConnectionStatus::Disconnected: return "Disconnected";
    }
    return "Unknown";
}

}  // namespace Vantor::Quillan
