#pragma once
// AccountArgs: what an account request of the remote account protocol names. The password is a
// secret: it is never written to a log.

#include <string>

#include "data/common/LoginType.h"
#include "services/client/PayloadRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_ACCOUNT_ARGS(X) \
    X(Field, loginType,       ::Vantor::Quillan::LoginType) \
    X(Field, deviceID,        std::string)                  \
    X(Field, accountID,       std::string)                  \
    X(Field, accountPassword, std::string)

class AccountArgs final : public engine::Object {
    QUILLAN_PAYLOAD_RECORD(AccountArgs, QUILLAN_ACCOUNT_ARGS)
};

}  // namespace Vantor::Quillan
