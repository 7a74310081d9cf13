#pragma once
// CustomTouchPartData: a named group of model parts that touch areas share.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_CUSTOM_TOUCH_PART_DATA_MEMBERS(X) \
    X(Field, CustomPart,              std::optional<std::string>) \
    X(OptionalList, CustomTouchParts, engine::List<std::string>)

class CustomTouchPartData final : public engine::Object {
    QUILLAN_TABLE_RECORD(CustomTouchPartData, engine::Object, QUILLAN_CUSTOM_TOUCH_PART_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
