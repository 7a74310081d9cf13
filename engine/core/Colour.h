#pragma once
// A colour as four floats in [0, 1], linear, with straight (not premultiplied) alpha.

#include <optional>
#include <string_view>

namespace engine {

struct Colour {
    float r = 0, g = 0, b = 0, a = 1;

    // "#RRGGBB" (opaque) or "#RRGGBBAA", in either case; none for anything else.
    static std::optional<Colour> FromHex(std::string_view text);

    bool operator==(const Colour&) const = default;
};

}  // namespace engine
