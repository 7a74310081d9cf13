#pragma once
// InsaneSkipItem: the node an insanity value within a range skips to, given a needed id.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_INSANE_SKIP_ITEM_MEMBERS(X) \
    X(Field, needID,     int32_t) \
    X(Field, minValue,   int32_t) \
    X(Field, maxValue,   int32_t) \
    X(Field, skipNodeID, int32_t)

class InsaneSkipItem final : public engine::Object {
    QUILLAN_WRITABLE_RECORD(InsaneSkipItem, engine::Object, QUILLAN_INSANE_SKIP_ITEM_MEMBERS)
};

}  // namespace Vantor::Quillan
