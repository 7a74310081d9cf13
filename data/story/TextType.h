#pragma once
// The kind of a story line; the story cursor branches on Choice, Identity and SetPlayInfo children.

#include <cstdint>

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

enum class TextType : int32_t {
    None = 0,
    Player = 1,
    Model = 2,
    Fox = 3,
    Choice = 4,
    Title = 5,
    Identity = 6,
    SetPlayInfo = 7,
};
ENGINE_ENUM(TextType, None, Player, Model, Fox, Choice, Title, Identity, SetPlayInfo)

}  // namespace Vantor::Quillan
