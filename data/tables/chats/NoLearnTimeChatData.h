#pragma once
// NoLearnTimeChatData: a chat for when the companion has no time to learn.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_NO_LEARN_TIME_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,           std::optional<std::string>) \
    X(Field, Title,        std::optional<std::string>) \
    X(Field, Weight,       float) \
    X(Field, ChapterTitle, std::optional<std::string>)

class NoLearnTimeChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(NoLearnTimeChatData, engine::Object, QUILLAN_NO_LEARN_TIME_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
