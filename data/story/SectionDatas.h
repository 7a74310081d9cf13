#pragma once
// SectionDatas: the node graph of one section, the root record of its asset: every node by id,
// the children of a node in order (a node without an entry has none), and the id of the node the
// section starts at.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/story/Node.h"
#include "data/tables/TableRecord.h"
#include "engine/core/Dictionary.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_SECTION_DATAS_MEMBERS(X) \
    X(Dictionary, nodeDictionary, engine::Dictionary<std::string, std::shared_ptr<::Vantor::Quillan::Node>>) \
    X(Dictionary, parentChild,    engine::Dictionary<std::string, std::shared_ptr<engine::List<std::string>>>) \
    X(Field, firstNodeId,         std::optional<std::string>)

class SectionDatas final : public engine::Object {
    QUILLAN_TABLE_RECORD(SectionDatas, engine::Object, QUILLAN_SECTION_DATAS_MEMBERS)
};

}  // namespace Vantor::Quillan
