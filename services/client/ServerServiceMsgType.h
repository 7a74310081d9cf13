#pragma once
// ServerServiceMsgType: the 16-bit identifier of each request, the first field of a request
// message of the remote protocol; the checksum of the request's name (Crc16Arc.h). Stored as
// signed 32-bit, every value below 65536.

#include "services/client/ServerServiceOperations.h"
#include "services/client/ServiceOperation.h"

namespace Vantor::Quillan {

QUILLAN_SERVICE_MSG_TYPES(ServerServiceMsgType, QUILLAN_SERVER_SERVICE_OPERATIONS)

}  // namespace Vantor::Quillan
