#pragma once
// A colour as four floats in [0, 1], linear, with straight (not premultiplied) alpha.

namespace engine {

struct Colour {
    float r = 0, g = 0, b = 0, a = 1;

    bool operator==(const Colour&) const = default;
};

}  // namespace engine
