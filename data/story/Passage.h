#pragma once
// Passage: a passage of a story section: its position and the node it starts at.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_PASSAGE_MEMBERS(X) \
    X(Field, index,    int32_t) \
    X(Field, nodeId,   std::optional<std::string>) \
    X(Field, nodeGUID, int32_t) \
    X(Field, title,    std::optional<std::string>)

class Passage final : public engine::Object {
    QUILLAN_TABLE_RECORD(Passage, engine::Object, QUILLAN_PASSAGE_MEMBERS)
};

}  // namespace Vantor::Quillan
