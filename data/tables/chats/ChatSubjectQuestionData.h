/*
 * Builds a question row that combines its subject, grade and speaker with an unlock rule and an
 * optional list of shared material records.
 */
#pragma once
// ChatSubjectQuestionData: a question of a chat subject and how it is unlocked.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/EChatGrade.h"
#include "data/common/EChatSubject.h"
#include "data/common/ENPCType.h"
#include "data/tables/chats/EUnlockType.h"
#include "data/tables/activities/MaterialConfigItem.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// UnlockType is 0 for None, 1 for AD and 2 for Material, and Materials is stored beside it as a
// list of its own. QuestionId is the text that ChatSubjectAnsowerData repeats in its own
// QuestionId, so changing it here cuts the question off from its answers.
#define QUILLAN_CHAT_SUBJECT_QUESTION_DATA_MEMBERS(X) \
    X(Field, QuestionId,       std::optional<std::string>) \
    X(Field, ChatSubject,      ::Vantor::Quillan::EChatSubject) \
    X(Field, QuestionGrade,    ::Vantor::Quillan::EChatGrade) \
    X(Field, NPCType,          ::Vantor::Quillan::ENPCType) \
    X(Field, Content,          std::optional<std::string>) \
    X(Field, UnlockType,       ::Vantor::Quillan::EUnlockType) \
    X(OptionalList, Materials, engine::List<std::shared_ptr<::Vantor::Quillan::MaterialConfigItem>>)

class ChatSubjectQuestionData final : public engine::Object {
    QUILLAN_TABLE_RECORD(ChatSubjectQuestionData, engine::Object, QUILLAN_CHAT_SUBJECT_QUESTION_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
