#pragma once
// The outcome of storing a tutorial trigger state.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class TutorialResult : int32_t {
    Success = 0,
    Fail = 1,
};
ENGINE_ENUM(TutorialResult, Success, Fail)

}  // namespace Vantor::Quillan
