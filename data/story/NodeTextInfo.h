#pragma once
// NodeTextInfo: the media a story line names, kept as a type for the story tools.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_NODE_TEXT_INFO_MEMBERS(X) \
    X(Field, GUID,       int32_t) \
    X(Field, Animation,  std::optional<std::string>) \
    X(Field, BGM,        std::optional<std::string>) \
    X(Field, Voice,      std::optional<std::string>) \
    X(Field, Background, std::optional<std::string>)

class NodeTextInfo final : public engine::Object {
    QUILLAN_TABLE_RECORD(NodeTextInfo, engine::Object, QUILLAN_NODE_TEXT_INFO_MEMBERS)
};

}  // namespace Vantor::Quillan
