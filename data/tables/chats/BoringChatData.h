#pragma once
// BoringChatData: a chat when the companion is bored of searching. Same members as NotSearchChatData.

#include "data/tables/chats/NotSearchChatData.h"

namespace Vantor::Quillan {

class BoringChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(BoringChatData, engine::Object, QUILLAN_NOT_SEARCH_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
