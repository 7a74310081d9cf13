#pragma once
// Weekend or working day.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class EWeek : int32_t {
    Weekend = 0,
    WeekDays = 1,
};
ENGINE_ENUM(EWeek, Weekend, WeekDays)

}  // namespace Vantor::Quillan
