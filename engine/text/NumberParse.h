#pragma once
// Reads a number written in one culture: the text forms NumberFormat writes and people type.
// Leading and trailing white space is allowed, so is one leading sign (the culture's negative
// sign, or "+"). Integers are digits only; floating-point numbers may group their integer digits
// with the culture's group separator and have a decimal separator, a fraction and an exponent
// ("1.234,5", "-2e3"). Anything else, or a number out of the type's range, reads as nothing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Culture;

class NumberParse {
public:
    static std::optional<int64_t> Signed(std::string_view text, const Culture& culture);
    static std::optional<uint64_t> Unsigned(std::string_view text, const Culture& culture);
    static std::optional<double> Floating(std::string_view text, const Culture& culture);
};

}  // namespace engine
