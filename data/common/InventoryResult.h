#pragma once
// The outcome of buying or changing an item.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class InventoryResult : int32_t {
    Success = 0,
    InvalidInstanceID = 1,
    InvalidItemType = 2,
    InvalidItemID = 3,
    InvalidAmount = 4,
    InvalidPayment = 5,
    InvalidMissionState = 6,
    AlreadyBought = 7,
    NotEnoughRuble = 8,
    NotEnoughGold = 9,
    NeedOnline = 10,
};
ENGINE_ENUM(InventoryResult, Success, InvalidInstanceID, InvalidItemType, InvalidItemID, InvalidAmount,
            InvalidPayment, InvalidMissionState, AlreadyBought, NotEnoughRuble, NotEnoughGold, NeedOnline)

}  // namespace Vantor::Quillan
