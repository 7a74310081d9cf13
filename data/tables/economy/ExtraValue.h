#pragma once
// ExtraValue: extra numbers of a special item.

#include <cstdint>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_EXTRA_VALUE_MEMBERS(X) \
    X(Field, IntValue,   int32_t) \
    X(Field, FloatValue, float)

class ExtraValue final : public engine::Object {
    QUILLAN_TABLE_RECORD(ExtraValue, engine::Object, QUILLAN_EXTRA_VALUE_MEMBERS)
};

}  // namespace Vantor::Quillan
