#pragma once
// The kinds of background character.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ECharacterType : int32_t {
    None = 0,
    Shen = 1,
    Xian = 2,
    Yao = 3,
    Mo = 4,
    Gui = 5,
};
ENGINE_ENUM(ECharacterType, None, Shen, Xian, Yao, Mo, Gui)

}  // namespace Vantor::Quillan
