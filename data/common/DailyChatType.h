#pragma once
// The kinds of daily chat a companion starts.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class DailyChatType : int32_t {
    Greet = 0,
    Weather = 1,
    Congratulate = 2,
    EnterGame = 3,
    BackGame = 4,
};
ENGINE_ENUM(DailyChatType, Greet, Weather, Congratulate, EnterGame, BackGame)

}  // namespace Vantor::Quillan
