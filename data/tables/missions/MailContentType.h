#pragma once
// How a mail's content is written.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class MailContentType : int32_t {
    RichText = 0,
    Html = 1,
    URL = 2,
};
ENGINE_ENUM(MailContentType, RichText, Html, URL)

}  // namespace Vantor::Quillan
