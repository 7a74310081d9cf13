#pragma once
// Where an audio clip is used; there is no member 0.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class AudioUsage : int32_t {
    InGameAudio = 1,
    MainMenuAudio = 2,
    Common = 3,
};
ENGINE_ENUM(AudioUsage, InGameAudio, MainMenuAudio, Common)

}  // namespace Vantor::Quillan
