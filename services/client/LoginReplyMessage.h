#pragma once
// LoginReplyMessage: the session token a remote login gives, for reconnecting later. A secret:
// never written to a log.

#include <string>

#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_LOGIN_REPLY_MESSAGE(X) \
    X(Field, loginToken, std::string)

class LoginReplyMessage final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(LoginReplyMessage, QUILLAN_LOGIN_REPLY_MESSAGE)
};

}  // namespace Vantor::Quillan
