#pragma once
// Where the learning of a book stands. The name is spelt as saves hold it.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class EBookLearenState : int32_t {
    None = 0,
    Uncomplete = 1,
    Complete = 2,
};
ENGINE_ENUM(EBookLearenState, None, Uncomplete, Complete)

}  // namespace Vantor::Quillan
