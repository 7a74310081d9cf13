#pragma once
// CDTimeLearnChatData: a chat for when learning is cooling down.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_CD_TIME_LEARN_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,     std::optional<std::string>) \
    X(Field, Title,  std::optional<std::string>) \
    X(Field, Weight, float)

class CDTimeLearnChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(CDTimeLearnChatData, engine::Object, QUILLAN_CD_TIME_LEARN_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
