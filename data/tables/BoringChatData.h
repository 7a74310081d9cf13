#pragma once
// BoringChatData: a chat when the companion is bored of searching.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_BORING_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,             std::optional<std::string>) \
    X(Field, Type,           ::Vantor::Quillan::ENPCType) \
    X(Field, Title,          std::optional<std::string>) \
    X(Field, Weight,         float) \
    X(Field, UseChapterTile, bool) \
    X(Field, ChapterTitle,   std::optional<std::string>)

class BoringChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(BoringChatData, engine::Object, QUILLAN_BORING_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
