#pragma once
// When a mail expires.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class MailExpireType : int32_t {
    Never = 0,
    AfterSend = 1,
    SpecifiedDateTime = 2,
};
ENGINE_ENUM(MailExpireType, Never, AfterSend, SpecifiedDateTime)

}  // namespace Vantor::Quillan
