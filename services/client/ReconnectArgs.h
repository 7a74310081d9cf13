#pragma once
// ReconnectArgs: what reconnecting a session to the remote account server sends. The token and the
// password are secrets: they are never written to a log.

#include <string>

#include "data/common/LoginType.h"
#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_RECONNECT_ARGS(X) \
    X(Field, loginType,       ::Vantor::Quillan::LoginType) \
    X(Field, loginToken,      std::string)                  \
    X(Field, deviceID,        std::string)                  \
    X(Field, accountID,       std::string)                  \
    X(Field, accountPassword, std::string)

class ReconnectArgs final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(ReconnectArgs, QUILLAN_RECONNECT_ARGS)
};

}  // namespace Vantor::Quillan
