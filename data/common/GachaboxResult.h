#pragma once
// The outcome of a lottery box request.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class GachaboxResult : int32_t {
    Success = 0,
    InvalidGachaboxType = 1,
    InvalidItemType = 2,
    InvalidItemID = 3,
    InvalidAmount = 4,
    NotEnoughGold = 5,
    NotEnoughRuble = 6,
    NeedOnline = 7,
    AlreadyCountdown = 8,
    OtherItemCountdown = 9,
    AlreadyCountdownComplete = 10,
    AdsFailed = 11,
    NeedViewAdClaim = 12,
};
ENGINE_ENUM(GachaboxResult, Success, InvalidGachaboxType, InvalidItemType, InvalidItemID, InvalidAmount,
            NotEnoughGold, NotEnoughRuble, NeedOnline, AlreadyCountdown, OtherItemCountdown,
            AlreadyCountdownComplete, AdsFailed, NeedViewAdClaim)

}  // namespace Vantor::Quillan
