#pragma once
// A clothing item granted as an item, under its item id.

#include <optional>
#include <string>

#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_CLOTHING_MESSAGE(X)                            \
    X(Field, ClothingId, 0, Json, std::optional<std::string>)

class ClothingMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(ClothingMessage, QUILLAN_CLOTHING_MESSAGE)
};

}  // namespace Vantor::Quillan
