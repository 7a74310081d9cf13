#pragma once
// The two kinds of outing: a trip or a day of work.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class GoOutType : int32_t {
    None = 0,
    Travel = 1,
    Work = 2,
};
ENGINE_ENUM(GoOutType, None, Travel, Work)

}  // namespace Vantor::Quillan
