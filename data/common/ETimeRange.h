#pragma once
// Day or night, as the day and night times of the configuration divide the day.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ETimeRange : int32_t {
    DayTime = 0,
    Night = 1,
};
ENGINE_ENUM(ETimeRange, DayTime, Night)

}  // namespace Vantor::Quillan
