#pragma once
// PartData: a part of the wardrobe (one body part) and its icons.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/PartType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_PART_DATA_MEMBERS(X) \
    X(Field, Name,         std::optional<std::string>) \
    X(Field, Type,         ::Vantor::Quillan::PartType) \
    X(Field, UnSelectIcon, std::optional<std::string>) \
    X(Field, SelectIcon,   std::optional<std::string>)

class PartData final : public engine::Object {
    QUILLAN_TABLE_RECORD(PartData, engine::Object, QUILLAN_PART_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
