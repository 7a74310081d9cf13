#pragma once
// BookContainer: the root record of the table "Common/BookData": subjects, books and the chats of learning.

#include <cstdint>
#include <memory>

#include "data/tables/activities/BookData.h"
#include "data/tables/chats/CDTimeLearnChatData.h"
#include "data/tables/activities/LearningChatData.h"
#include "data/tables/chats/NoLearnTimeChatData.h"
#include "data/tables/activities/SubjectData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_BOOK_CONTAINER_MEMBERS(X) \
    X(OptionalList, Subjects,         engine::List<std::shared_ptr<::Vantor::Quillan::SubjectData>>) \
    X(OptionalList, Books,            engine::List<std::shared_ptr<::Vantor::Quillan::BookData>>) \
    X(OptionalList, LearningChats,    engine::List<std::shared_ptr<::Vantor::Quillan::LearningChatData>>) \
    X(OptionalList, NoLearnTimeChats, engine::List<std::shared_ptr<::Vantor::Quillan::NoLearnTimeChatData>>) \
    X(OptionalList, CDTimeLearnChats, engine::List<std::shared_ptr<::Vantor::Quillan::CDTimeLearnChatData>>)

class BookContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(BookContainer, engine::Object, QUILLAN_BOOK_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
