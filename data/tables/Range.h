#pragma once
// Range: a pair of integer bounds, as a table column.

#include <cstdint>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_RANGE_MEMBERS(X) \
    X(Field, MinValue, int32_t) \
    X(Field, MaxValue, int32_t)

class Range final : public engine::Object {
    QUILLAN_TABLE_RECORD(Range, engine::Object, QUILLAN_RANGE_MEMBERS)
public:
    // How many integers the range holds, whichever bound is larger: |MaxValue - MinValue| + 1.
    int32_t Amount() const;
};

}  // namespace Vantor::Quillan
