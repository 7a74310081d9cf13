#pragma once
// How an answer changes the questions on offer.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class EAddNewType : int32_t {
    None = 0,
    Add = 1,
    Replace = 2,
};
ENGINE_ENUM(EAddNewType, None, Add, Replace)

}  // namespace Vantor::Quillan
