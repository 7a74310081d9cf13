#pragma once
// Section: one story section (a chapter's section, or a chat): its number, the name of its graph
// asset below "Dialogue/", its title and its passages.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/story/Passage.h"
#include "data/tables/TableRecord.h"
#include "engine/core/Dictionary.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_SECTION_MEMBERS(X) \
    X(Field, index,             int32_t) \
    X(Field, path,              std::optional<std::string>) \
    X(Field, title,             std::optional<std::string>) \
    X(Field, desc,              std::optional<std::string>) \
    X(List, achieveList,        engine::List<std::string>) \
    X(Dictionary, badEnding,    engine::Dictionary<std::string, std::string>) \
    X(Dictionary, normalEnding, engine::Dictionary<std::string, std::string>) \
    X(Dictionary, crazyEnding,  engine::Dictionary<std::string, std::string>) \
    X(List, passageList,        engine::List<std::shared_ptr<::Vantor::Quillan::Passage>>)

class Section final : public engine::Object {
    QUILLAN_TABLE_RECORD(Section, engine::Object, QUILLAN_SECTION_MEMBERS)
};

}  // namespace Vantor::Quillan
