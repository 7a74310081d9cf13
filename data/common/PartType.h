#pragma once
// A slot of the companion's outfit; written as its member name where a text key is needed.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class PartType : int32_t {
    Fixed = 0,
    Cloth = 1,
    HairStyle = 2,
    Head = 3,
    Headwear = 4,
    Pupil = 5,
    Eye = 6,
    Earrings = 7,
    Face = 8,
    Makeup = 9,
    Neck = 10,
    Other = 11,
    Mouth = 12,
};
ENGINE_ENUM(PartType, Fixed, Cloth, HairStyle, Head, Headwear, Pupil, Eye, Earrings, Face, Makeup, Neck, Other, Mouth)

}  // namespace Vantor::Quillan
