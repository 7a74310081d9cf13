/*
 * Declares a member list that serves two records, and builds the first of them here.
 */
#pragma once
// NotSearchChatData: a chat when a search finds nothing.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// BoringChatData expands this same list, so an edit here changes both records. Type is the
// speaker, as in CustomChatData.
#define QUILLAN_NOT_SEARCH_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,             std::optional<std::string>) \
    X(Field, Type,           ::Vantor::Quillan::ENPCType) \
    X(Field, Title,          std::optional<std::string>) \
    X(Field, Weight,         float) \
    X(Field, UseChapterTile, bool) \
    X(Field, ChapterTitle,   std::optional<std::string>)

class NotSearchChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(NotSearchChatData, engine::Object, QUILLAN_NOT_SEARCH_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
