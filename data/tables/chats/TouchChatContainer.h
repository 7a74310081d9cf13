/*
 * Groups five independent lists under one root object, so one table brings in the touch areas
 * together with the chats that go with them. The lists hold shared pointers to records, and chats
 * point to a touch area by a PartName string, not by a pointer.
 */
#pragma once
// TouchChatContainer: the root record of the table "Common/TouchChatData": touch areas of the companion, their chats,
// swipes and outing stories.

#include <cstdint>
#include <memory>

#include "data/tables/chats/CustomTouchPartData.h"
#include "data/tables/activities/GoOutStoryData.h"
#include "data/tables/chats/SwipeChatData.h"
#include "data/tables/TableRecord.h"
#include "data/tables/chats/TouchChatData.h"
#include "data/tables/chats/TouchData.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// Each row gives X a kind, a name and a type. A type with a bare comma in its angle brackets would
// reach X as more than three arguments.
#define QUILLAN_TOUCH_CHAT_CONTAINER_MEMBERS(X) \
    X(OptionalList, Parts,            engine::List<std::shared_ptr<::Vantor::Quillan::TouchData>>) \
    X(OptionalList, CustomTouchParts, engine::List<std::shared_ptr<::Vantor::Quillan::CustomTouchPartData>>) \
    X(OptionalList, TouchChats,       engine::List<std::shared_ptr<::Vantor::Quillan::TouchChatData>>) \
    X(OptionalList, SwipeChats,       engine::List<std::shared_ptr<::Vantor::Quillan::SwipeChatData>>) \
    X(OptionalList, GoOutStorys,      engine::List<std::shared_ptr<::Vantor::Quillan::GoOutStoryData>>)

class TouchChatContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(TouchChatContainer, engine::Object, QUILLAN_TOUCH_CHAT_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
