#pragma once
// MedicineSkipItem: the node a medicine count within a range skips to.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_MEDICINE_SKIP_ITEM_MEMBERS(X) \
    X(Field, MinValue,   int32_t) \
    X(Field, MaxValue,   int32_t) \
    X(Field, SkipNodeID, int32_t)

class MedicineSkipItem final : public engine::Object {
    QUILLAN_WRITABLE_RECORD(MedicineSkipItem, engine::Object, QUILLAN_MEDICINE_SKIP_ITEM_MEMBERS)
};

}  // namespace Vantor::Quillan
