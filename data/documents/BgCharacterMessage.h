#pragma once
// An unlocked background character, under its item id.

#include <optional>
#include <string>

#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_BG_CHARACTER_MESSAGE(X)                         \
    X(Field, CharacterId, 0, Json, std::optional<std::string>)  \
    X(Field, IsNew, 1, Json, bool)

class BgCharacterMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(BgCharacterMessage, QUILLAN_BG_CHARACTER_MESSAGE)
};

}  // namespace Vantor::Quillan
