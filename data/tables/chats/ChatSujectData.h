/*
 * Builds a row that places one subject in a world and ties it to a section.
 */
#pragma once
// ChatSujectData: a chat subject and the section that unlocks it.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/EChatSubject.h"
#include "data/tables/chats/EChatWorld.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// ChatSubject has the same type as the member of that name in ChatSubjectQuestionData, so a
// subject and its questions are matched by value.
#define QUILLAN_CHAT_SUJECT_DATA_MEMBERS(X) \
    X(Field, ChatSubject,   ::Vantor::Quillan::EChatSubject) \
    X(Field, ChatWorld,     ::Vantor::Quillan::EChatWorld) \
    X(Field, Description,   std::optional<std::string>) \
    X(Field, UnlockSection, std::optional<std::string>)

class ChatSujectData final : public engine::Object {
    QUILLAN_TABLE_RECORD(ChatSujectData, engine::Object, QUILLAN_CHAT_SUJECT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
