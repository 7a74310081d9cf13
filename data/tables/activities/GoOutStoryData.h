#pragma once
// GoOutStoryData: a story told after an outing.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/GoOutType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_GO_OUT_STORY_DATA_MEMBERS(X) \
    X(Field, Id,    std::optional<std::string>) \
    X(Field, Type,  ::Vantor::Quillan::GoOutType) \
    X(Field, Title, std::optional<std::string>) \
    X(Field, Index, int32_t)

class GoOutStoryData final : public engine::Object {
    QUILLAN_TABLE_RECORD(GoOutStoryData, engine::Object, QUILLAN_GO_OUT_STORY_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
