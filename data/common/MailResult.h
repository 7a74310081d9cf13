#pragma once
// The outcome of reading a mail of the remote mailbox.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class MailResult : int32_t {
    Success = 0,
    InvalidMailID = 1,
};
ENGINE_ENUM(MailResult, Success, InvalidMailID)

}  // namespace Vantor::Quillan
