/*
 * Builds a chat row that refers to its search by id and says which kind of answer it is.
 */
#pragma once
// CustomChatData: a chat answering a searched word.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/chats/EAnswerType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// Type is the speaker, an ENPCType, and not the kind of answer; that is AnswerType, where 0 is
// FirstAnswer and 1 is CommonAnswer.
#define QUILLAN_CUSTOM_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,             std::optional<std::string>) \
    X(Field, SearchId,       std::optional<std::string>) \
    X(Field, AnswerType,     ::Vantor::Quillan::EAnswerType) \
    X(Field, Type,           ::Vantor::Quillan::ENPCType) \
    X(Field, Title,          std::optional<std::string>) \
    X(Field, Weight,         float) \
    X(Field, UseChapterTile, bool) \
    X(Field, ChapterTitle,   std::optional<std::string>)

class CustomChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(CustomChatData, engine::Object, QUILLAN_CUSTOM_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
