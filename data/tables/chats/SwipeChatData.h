/*
 * Describes one swipe chat as a member list that the class body expands. TouchChatContainer holds
 * these records in its SwipeChats list.
 */
#pragma once
// SwipeChatData: a chat when the companion is swiped.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/chats/ESwipeType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// The strings are optional, so a missing Title stays distinct from an empty one. useChapterTitle
// is a flag of its own, apart from ChapterTitle.
#define QUILLAN_SWIPE_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,              std::optional<std::string>) \
    X(Field, SwipeType,       ::Vantor::Quillan::ESwipeType) \
    X(Field, Title,           std::optional<std::string>) \
    X(Field, Weight,          float) \
    X(Field, useChapterTitle, bool) \
    X(Field, ChapterTitle,    std::optional<std::string>)

class SwipeChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(SwipeChatData, engine::Object, QUILLAN_SWIPE_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
