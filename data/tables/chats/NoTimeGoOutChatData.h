#pragma once
// NoTimeGoOutChatData: a chat for when the companion has no time to go out.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/GoOutType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_NO_TIME_GO_OUT_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,           std::optional<std::string>) \
    X(Field, Title,        std::optional<std::string>) \
    X(Field, Weight,       float) \
    X(Field, Type,         ::Vantor::Quillan::GoOutType) \
    X(Field, ChapterTitle, std::optional<std::string>)

class NoTimeGoOutChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(NoTimeGoOutChatData, engine::Object, QUILLAN_NO_TIME_GO_OUT_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
