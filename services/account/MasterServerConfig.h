#pragma once
// MasterServerConfig (MasterServer::Config): the login's server settings as the remote
// configuration gives them, read from JSON with the member names as keys. A new one is all off
// and empty.

#include <cstdint>
#include <string>

#include "engine/core/List.h"
#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_MASTER_SERVER_CONFIG(X)                     \
    X(Field, enableGameServer,  bool)                       \
    X(Field, gameServer,        std::string)                \
    X(Field, gameServerPort,    std::int32_t)               \
    X(Field, enablePatchServer, bool)                       \
    X(List,  patchVersions,     engine::List<std::int32_t>)

class MasterServerConfig final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(MasterServerConfig, QUILLAN_MASTER_SERVER_CONFIG)
};

}  // namespace Vantor::Quillan
