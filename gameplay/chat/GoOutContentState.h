#pragma once
// The step of the chat box's outing dialog: none, choosing travel or work, confirming the choice.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class GoOutContentState : int32_t {
    None = 0,
    Choice = 1,
    Confrim = 2,
};
ENGINE_ENUM(GoOutContentState, None, Choice, Confrim)

}  // namespace Vantor::Quillan
