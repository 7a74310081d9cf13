#pragma once
// DateTimeRange: a span between two date-times (for times of day, the date part is a fixed day).

#include <cstdint>

#include "data/tables/TableRecord.h"
#include "engine/time/DateTime.h"

namespace Vantor::Quillan {

#define QUILLAN_DATE_TIME_RANGE_MEMBERS(X) \
    X(Field, Start, engine::DateTime) \
    X(Field, End,   engine::DateTime)

class DateTimeRange final : public engine::Object {
    QUILLAN_TABLE_RECORD(DateTimeRange, engine::Object, QUILLAN_DATE_TIME_RANGE_MEMBERS)
};

}  // namespace Vantor::Quillan
