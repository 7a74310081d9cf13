/*
 * Builds a weighted chat row for one companion and one action, with an optional chapter title.
 */
#pragma once
// NPCAppearLeaveChatData: a chat when a companion leaves or comes back.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/story/NPCTrackAction.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// The companion's member is called NPC here, where other chat rows use NpcType, NPCType or Type
// for the same ENPCType, so code cannot be copied between them unchanged.
#define QUILLAN_NPC_APPEAR_LEAVE_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,           std::optional<std::string>) \
    X(Field, NPC,          ::Vantor::Quillan::ENPCType) \
    X(Field, Action,       ::Vantor::Quillan::NPCTrackAction) \
    X(Field, Title,        std::optional<std::string>) \
    X(Field, Weight,       float) \
    X(Field, ChapterTitle, std::optional<std::string>)

class NPCAppearLeaveChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(NPCAppearLeaveChatData, engine::Object, QUILLAN_NPC_APPEAR_LEAVE_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
