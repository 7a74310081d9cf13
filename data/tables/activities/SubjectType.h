#pragma once
// The learning subjects.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class SubjectType : int32_t {
    Jing = 0,
    Shi = 1,
    Zi = 2,
    Ji = 3,
    Ke = 4,
    She = 5,
    Wen = 6,
    Yu = 7,
};
ENGINE_ENUM(SubjectType, Jing, Shi, Zi, Ji, Ke, She, Wen, Yu)

}  // namespace Vantor::Quillan
