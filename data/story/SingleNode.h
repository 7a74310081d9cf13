#pragma once
// SingleNode: a story line reduced to its text key, kept as a type for the story tools.

#include <cstdint>
#include <optional>
#include <string>

#include "data/story/TextType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_SINGLE_NODE_MEMBERS(X) \
    X(Field, GUID,     int32_t) \
    X(Field, id,       std::optional<std::string>) \
    X(Field, textKey,  std::optional<std::string>) \
    X(Field, textType, ::Vantor::Quillan::TextType)

class SingleNode final : public engine::Object {
    QUILLAN_TABLE_RECORD(SingleNode, engine::Object, QUILLAN_SINGLE_NODE_MEMBERS)
};

}  // namespace Vantor::Quillan
