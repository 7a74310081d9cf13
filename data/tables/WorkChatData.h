#pragma once
// WorkChatData: a hint of work.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_WORK_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,            std::optional<std::string>) \
    X(Field, Content,       std::optional<std::string>) \
    X(Field, Weight,        float) \
    X(Field, UnlockSection, std::optional<std::string>)

class WorkChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(WorkChatData, engine::Object, QUILLAN_WORK_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
