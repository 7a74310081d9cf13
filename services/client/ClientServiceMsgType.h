#pragma once
// ClientServiceMsgType: the 16-bit identifier of each reply and push, the first field of an answer
// message of the remote protocol; the checksum of the operation's name (Crc16Arc.h). Stored as
// signed 32-bit, every value below 65536.

#include "services/client/ClientServiceOperations.h"
#include "services/client/ServiceOperation.h"

namespace Vantor::Quillan {

QUILLAN_SERVICE_MSG_TYPES(ClientServiceMsgType, QUILLAN_CLIENT_SERVICE_OPERATIONS)

}  // namespace Vantor::Quillan
