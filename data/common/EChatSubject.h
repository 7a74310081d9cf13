#pragma once
// The subjects the player can talk to the companion about.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class EChatSubject : int32_t {
    Life = 0,
    World = 1,
    Play = 2,
    Emotion = 3,
    Deep = 4,
    DifWorld = 5,
    FanStory = 6,
    Gossip = 7,
};
ENGINE_ENUM(EChatSubject, Life, World, Play, Emotion, Deep, DifWorld, FanStory, Gossip)

}  // namespace Vantor::Quillan
