#pragma once
// ISpritePixels: how opaque a sprite is at a point, for the pictures that let touches on their
// clear pixels pass through. The renderer's sprite cache, which decodes the pictures, answers.

#include <optional>

#include "engine/core/Vector2.h"
#include "engine/resources/Asset.h"

namespace engine {

class ISpritePixels {
public:
    virtual ~ISpritePixels() = default;
    // Alpha 0 .. 1 at a point given as fractions of the sprite's size from its lower left corner;
    // none when the sprite cannot be decoded.
    virtual std::optional<float> AlphaAt(const Asset& sprite, Vector2 fraction) = 0;
};

}  // namespace engine
