#pragma once
// How the player answered a message box.

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace Vantor {

enum class MessageBoxResult : int32_t {
    None = 0,
    Yes = 1,
    No = 2,
    Cancel = 3,
};
ENGINE_ENUM(MessageBoxResult, None, Yes, No, Cancel)

}  // namespace Vantor
