#pragma once
// The outcome of the daily sign-in.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class DailyRewardResult : int32_t {
    Success = 0,
    AlreadyClaimed = 1,
    SignBroken = 2,
    TypeBSuccess = 3,
    NeedOnline = 4,
};
ENGINE_ENUM(DailyRewardResult, Success, AlreadyClaimed, SignBroken, TypeBSuccess, NeedOnline)

}  // namespace Vantor::Quillan
