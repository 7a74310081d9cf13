/*
 * Describes one touch chat. PartName is text and has the same name and type as the member in
 * TouchData, so the two records are related by value and not by a pointer.
 */
#pragma once
// TouchChatData: a chat when a touch area is tapped or held.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/chats/ETouchType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// Do not put a // comment on a row that ends in a backslash: lines are joined before comments are
// removed, so it would swallow the rows after it.
#define QUILLAN_TOUCH_CHAT_DATA_MEMBERS(X) \
    X(Field, TouchChatID,  std::optional<std::string>) \
    X(Field, PartName,     std::optional<std::string>) \
    X(Field, TouchType,    ::Vantor::Quillan::ETouchType) \
    X(Field, Title,        std::optional<std::string>) \
    X(Field, Index,        int32_t) \
    X(Field, Weight,       float) \
    X(Field, ChapterTitle, std::optional<std::string>)

class TouchChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(TouchChatData, engine::Object, QUILLAN_TOUCH_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
