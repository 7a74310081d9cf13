#pragma once
// SectionList: the root record of "Dialogue/sectionList", the story's sections in order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/story/Section.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_SECTION_LIST_MEMBERS(X) \
    X(List, sectionList, engine::List<std::shared_ptr<::Vantor::Quillan::Section>>)

class SectionList final : public engine::Object {
    QUILLAN_TABLE_RECORD(SectionList, engine::Object, QUILLAN_SECTION_LIST_MEMBERS)
};

}  // namespace Vantor::Quillan
