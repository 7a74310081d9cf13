#pragma once
// What became of the back key offered to the open message box.

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace Vantor {

enum class MessageBoxExitResult : int32_t {
    Success = 0,
    NoMessageBox = 1,
    IgnoreExit = 2,
    Fail = 3,
};
ENGINE_ENUM(MessageBoxExitResult, Success, NoMessageBox, IgnoreExit, Fail)

}  // namespace Vantor
