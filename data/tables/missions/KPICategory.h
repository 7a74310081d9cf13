#pragma once
// What a counter is kept for.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class KPICategory : int32_t {
    Game = 0,
    Level = 1,
    Character = 2,
};
ENGINE_ENUM(KPICategory, Game, Level, Character)

}  // namespace Vantor::Quillan
