#pragma once
// The calendar a congratulation date is written in.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class CalendarType : int32_t {
    Lunar = 0,
    Sola = 1,
};
ENGINE_ENUM(CalendarType, Lunar, Sola)

}  // namespace Vantor::Quillan
