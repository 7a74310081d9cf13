#pragma once
// The kind of a level.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class LevelCategory : int32_t {
    Classic = 0,
    Speed = 1,
    Word = 2,
};
ENGINE_ENUM(LevelCategory, Classic, Speed, Word)

}  // namespace Vantor::Quillan
