#pragma once
// A character, tail or road item the player owns (the inventory's first three dictionaries).

#include <optional>
#include <string>

#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_CHARACTER_ITEM(X)                          \
    X(Field, ItemID, 0, Json, std::optional<std::string>)  \
    X(Field, IsNewFlag, 1, Json, bool)

class CharacterItem final : public Vantor::MessageRecord {
    VANTOR_RECORD(CharacterItem, QUILLAN_CHARACTER_ITEM)
};

}  // namespace Vantor::Quillan
