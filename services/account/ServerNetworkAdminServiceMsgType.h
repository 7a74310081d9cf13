#pragma once
// ServerNetworkAdminServiceMsgType: the identifiers of the three administrative messages, the
// checksum of each name (Crc16Arc.h).

#include "services/account/ServerNetworkAdminServiceOperations.h"
#include "services/client/ServiceOperation.h"

namespace Vantor::Quillan {

QUILLAN_SERVICE_MSG_TYPES(ServerNetworkAdminServiceMsgType, QUILLAN_SERVER_NETWORK_ADMIN_SERVICE_OPERATIONS)

}  // namespace Vantor::Quillan
