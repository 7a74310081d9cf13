#pragma once
// NodeIdentifier: where a node GUID lives: the section's position in the section list, the
// passage, and the node's id within the section's graph.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_NODE_IDENTIFIER_MEMBERS(X) \
    X(Field, NodeGUID,  int32_t) \
    X(Field, SectionID, int32_t) \
    X(Field, PassageID, int32_t) \
    X(Field, NodeID,    std::optional<std::string>)

class NodeIdentifier final : public engine::Object {
    QUILLAN_TABLE_RECORD(NodeIdentifier, engine::Object, QUILLAN_NODE_IDENTIFIER_MEMBERS)
};

}  // namespace Vantor::Quillan
