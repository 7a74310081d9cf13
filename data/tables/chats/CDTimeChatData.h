/*
 * Builds a weighted chat row with a speaker and a chapter title from one member list.
 */
#pragma once
// CDTimeChatData: a chat for when chatting is cooling down.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// CDTimeLearnChatData keeps its own shorter list, without NpcType and ChapterTitle, so a member
// added here does not reach it.
#define QUILLAN_CD_TIME_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,           std::optional<std::string>) \
    X(Field, Title,        std::optional<std::string>) \
    X(Field, NpcType,      ::Vantor::Quillan::ENPCType) \
    X(Field, Weight,       float) \
    X(Field, ChapterTitle, std::optional<std::string>)

class CDTimeChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(CDTimeChatData, engine::Object, QUILLAN_CD_TIME_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
