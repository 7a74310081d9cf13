#pragma once
// A received gift of the state, under its item id.

#include <optional>
#include <string>

#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_GIFT_MESSAGE(X)                        \
    X(Field, Id, 0, Json, std::optional<std::string>)  \
    X(Field, IsNew, 1, Json, bool)

class GiftMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(GiftMessage, QUILLAN_GIFT_MESSAGE)
};

}  // namespace Vantor::Quillan
