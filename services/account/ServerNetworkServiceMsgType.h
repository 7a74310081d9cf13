#pragma once
// ServerNetworkServiceMsgType: the 16-bit identifier of each account, mail and cloud request, the
// checksum of its name (Crc16Arc.h), the proxy-only requests included.

#include "services/account/ServerNetworkServiceOperations.h"
#include "services/client/ServiceOperation.h"

namespace Vantor::Quillan {

QUILLAN_SERVICE_MSG_TYPES(ServerNetworkServiceMsgType, QUILLAN_SERVER_NETWORK_ALL_OPERATIONS)

}  // namespace Vantor::Quillan
