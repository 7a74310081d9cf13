#pragma once
// TouchData: a touch area of the companion and the model parts, styles and clothing models that belong
// to it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"
#include "engine/core/List.h"
#include "engine/time/DateTime.h"

namespace Vantor::Quillan {

#define QUILLAN_TOUCH_DATA_MEMBERS(X) \
    X(Field, PartName,              std::optional<std::string>) \
    X(Field, Disposition,           int32_t) \
    X(Field, CD,                    engine::DateTime) \
    X(OptionalList, CustomParts,    engine::List<std::string>) \
    X(OptionalList, TouchPartNames, engine::List<std::string>) \
    X(OptionalList, ClothIDs,       engine::List<std::string>) \
    X(OptionalList, ModelNames,     engine::List<std::string>) \
    X(Field, TouchIndex,            int32_t)

class TouchData final : public engine::Object {
    QUILLAN_TABLE_RECORD(TouchData, engine::Object, QUILLAN_TOUCH_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
