#pragma once
// Who sent a mail.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class MailType : int32_t {
    System = 0,
    User = 1,
};
ENGINE_ENUM(MailType, System, User)

}  // namespace Vantor::Quillan
