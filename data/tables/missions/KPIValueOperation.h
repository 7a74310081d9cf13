#pragma once
// How a posted counter value changes the stored one.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class KPIValueOperation : int32_t {
    Add = 0,
    Overwrite = 1,
    OverTop = 2,
    EqualOverwrite = 3,
};
ENGINE_ENUM(KPIValueOperation, Add, Overwrite, OverTop, EqualOverwrite)

}  // namespace Vantor::Quillan
