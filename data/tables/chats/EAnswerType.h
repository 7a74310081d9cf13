#pragma once
// Whether a custom chat answers a search the first time or later.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class EAnswerType : int32_t {
    FirstAnswer = 0,
    CommonAnswer = 1,
};
ENGINE_ENUM(EAnswerType, FirstAnswer, CommonAnswer)

}  // namespace Vantor::Quillan
