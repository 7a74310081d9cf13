#pragma once
// An option chat of the state's OptionChatInfos; nothing creates one.

#include <optional>
#include <string>

#include "data/common/EChatGrade.h"
#include "data/common/EChatSubject.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_OPTION_CHAT_MESSAGE(X)                               \
    X(Field, QuestionId, 0, Json, std::optional<std::string>)        \
    X(Field, ChatSubject, 1, Json, ::Vantor::Quillan::EChatSubject)  \
    X(Field, ChatGrade, 2, Json, ::Vantor::Quillan::EChatGrade)

class OptionChatMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(OptionChatMessage, QUILLAN_OPTION_CHAT_MESSAGE)
};

}  // namespace Vantor::Quillan
