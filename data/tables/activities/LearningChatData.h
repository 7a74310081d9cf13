#pragma once
// LearningChatData: the chats of one level of a book, from the proficiency at which they apply.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/activities/LearnLevelChat.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_LEARNING_CHAT_DATA_MEMBERS(X) \
    X(Field, BookId,            std::optional<std::string>) \
    X(Field, Level,             int32_t) \
    X(Field, NeedProficiency,   float) \
    X(OptionalList, LevelChats, engine::List<std::shared_ptr<::Vantor::Quillan::LearnLevelChat>>)

class LearningChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(LearningChatData, engine::Object, QUILLAN_LEARNING_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
