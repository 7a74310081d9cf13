#pragma once
// LearnLevelChat: one chat of a learning level and the favour it gives.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_LEARN_LEVEL_CHAT_MEMBERS(X) \
    X(Field, Title,    std::optional<std::string>) \
    X(Field, Index,    int32_t) \
    X(Field, FavorNum, int32_t)

class LearnLevelChat final : public engine::Object {
    QUILLAN_TABLE_RECORD(LearnLevelChat, engine::Object, QUILLAN_LEARN_LEVEL_CHAT_MEMBERS)
};

}  // namespace Vantor::Quillan
