#pragma once
// The kind of a level chapter.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class LevelChapter : int32_t {
    Classic = 0,
    Speed = 1,
    Word = 2,
};
ENGINE_ENUM(LevelChapter, Classic, Speed, Word)

}  // namespace Vantor::Quillan
