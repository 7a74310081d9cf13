#pragma once
// What a chat is about; the chat box tells the outing dialog (GoOut) from a story section.

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class ChatContentType : int32_t {
    None = 0,
    Lift = 1,
    World = 2,
    Play = 3,
    Emotion = 4,
    Deep = 5,
    DifWorld = 6,
    FanStory = 7,
    Gossip = 8,
    Touch = 9,
    GoOut = 10,
    Section = 11,
};
ENGINE_ENUM(ChatContentType, None, Lift, World, Play, Emotion, Deep, DifWorld, FanStory, Gossip, Touch, GoOut, Section)

}  // namespace Vantor::Quillan
