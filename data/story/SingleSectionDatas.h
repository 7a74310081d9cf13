#pragma once
// SingleSectionDatas: a section graph of SingleNode lines, kept as a type for the story tools.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/story/SingleNode.h"
#include "data/tables/TableRecord.h"
#include "engine/core/Dictionary.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_SINGLE_SECTION_DATAS_MEMBERS(X) \
    X(Field, title,               std::optional<std::string>) \
    X(Field, path,                std::optional<std::string>) \
    X(Dictionary, nodeDictionary, engine::Dictionary<std::string, std::shared_ptr<::Vantor::Quillan::SingleNode>>) \
    X(Dictionary, parentChild,    engine::Dictionary<std::string, std::shared_ptr<engine::List<std::string>>>) \
    X(Field, firstNodeId,         std::optional<std::string>)

class SingleSectionDatas final : public engine::Object {
    QUILLAN_TABLE_RECORD(SingleSectionDatas, engine::Object, QUILLAN_SINGLE_SECTION_DATAS_MEMBERS)
};

}  // namespace Vantor::Quillan
