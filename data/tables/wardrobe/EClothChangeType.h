#pragma once
// How wearing a style changes the companion's model.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class EClothChangeType : int32_t {
    ChangeModel = 0,
    SetActive = 1,
    ChangeTexture = 2,
};
ENGINE_ENUM(EClothChangeType, ChangeModel, SetActive, ChangeTexture)

}  // namespace Vantor::Quillan
