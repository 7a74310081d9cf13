#pragma once
// The outcome of a welfare lottery draw.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class EWelfareResult : int32_t {
    Success = 0,
    Fail = 1,
    AlreadyClaimAll = 2,
    CountDown = 3,
    NeedRefresh = 4,
};
ENGINE_ENUM(EWelfareResult, Success, Fail, AlreadyClaimAll, CountDown, NeedRefresh)

}  // namespace Vantor::Quillan
