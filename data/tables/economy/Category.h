#pragma once
// The category of a special item.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class Category : int32_t {
    None = 0,
    LastAvatar = 1,
};
ENGINE_ENUM(Category, None, LastAvatar)

}  // namespace Vantor::Quillan
