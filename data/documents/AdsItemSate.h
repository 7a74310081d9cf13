#pragma once
// The cool-down state of a rewarded-advertisement entry. The name is spelt as saves hold it.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class AdsItemSate : int32_t {
    CountDown = 0,
    CountDownComplete = 1,
    Finish = 2,
};
ENGINE_ENUM(AdsItemSate, CountDown, CountDownComplete, Finish)

}  // namespace Vantor::Quillan
