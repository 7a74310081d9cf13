#pragma once
// TouchPartData: a model part and the touch area it belongs to; no table holds it.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_TOUCH_PART_DATA_MEMBERS(X) \
    X(Field, TouchPartName, std::optional<std::string>) \
    X(Field, PartName,      std::optional<std::string>)

class TouchPartData final : public engine::Object {
    QUILLAN_TABLE_RECORD(TouchPartData, engine::Object, QUILLAN_TOUCH_PART_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
