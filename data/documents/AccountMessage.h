#pragma once
// An account's identity. Declared for the protocol; no document holds one.

#include <optional>
#include <string>

#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_ACCOUNT_MESSAGE(X)                           \
    X(Field, UserID, 0, Json, std::optional<std::string>)    \
    X(Field, Username, 1, Json, std::optional<std::string>)  \
    X(Field, Icon, 2, Json, std::optional<std::string>)

class AccountMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(AccountMessage, QUILLAN_ACCOUNT_MESSAGE)
};

}  // namespace Vantor::Quillan
