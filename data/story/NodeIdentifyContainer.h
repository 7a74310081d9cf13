#pragma once
// NodeIdentifyContainer: the root record of "Dialogue/NodeIndentify", the index from every node
// GUID of the story to its place.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/story/NodeIdentifier.h"
#include "data/tables/TableRecord.h"
#include "engine/core/Dictionary.h"

namespace Vantor::Quillan {

#define QUILLAN_NODE_IDENTIFY_CONTAINER_MEMBERS(X) \
    X(Dictionary, nodeIdentifyDictionary, engine::Dictionary<int32_t, std::shared_ptr<::Vantor::Quillan::NodeIdentifier>>)

class NodeIdentifyContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(NodeIdentifyContainer, engine::Object, QUILLAN_NODE_IDENTIFY_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
