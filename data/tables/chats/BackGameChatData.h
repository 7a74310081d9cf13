#pragma once
// BackGameChatData: a chat when the player comes back to the game.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_BACK_GAME_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,      std::optional<std::string>) \
    X(Field, Title,   std::optional<std::string>) \
    X(Field, NpcType, ::Vantor::Quillan::ENPCType) \
    X(Field, Weight,  float)

class BackGameChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(BackGameChatData, engine::Object, QUILLAN_BACK_GAME_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
