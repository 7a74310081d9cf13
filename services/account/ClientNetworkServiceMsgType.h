#pragma once
// ClientNetworkServiceMsgType: the 16-bit identifier of each answer of the account, mail and
// cloud protocol, the checksum of its name (Crc16Arc.h).

#include "services/account/ClientNetworkServiceOperations.h"
#include "services/client/ServiceOperation.h"

namespace Vantor::Quillan {

QUILLAN_SERVICE_MSG_TYPES(ClientNetworkServiceMsgType, QUILLAN_CLIENT_NETWORK_SERVICE_OPERATIONS)

}  // namespace Vantor::Quillan
