#pragma once
// Writes a number for one format specifier, the part after ':' in a placeholder.
//
// Standard: a letter and an optional precision 0-99:
//   D  integers only: at least precision digits ("D2": 5 -> 05)
//   X  integers only: upper-case hex, at least precision digits; a negative number as the two's
//      complement of its own width ("X8": -1 as int -> FFFFFFFF); x for lower case
//   F  fixed, precision decimals (default 2); N the same with group separators
//   G  general: the shorter of fixed and scientific; "" is G
// Custom: 0 (digit or zero), # (digit if any), . (decimal separator), , between digit
// placeholders (grouping), 'text' / "text" / \c literal, anything else literal.
//
// Floating values are first cut to the significant digits the type holds (7 for float, 15 for
// double); that is also the default G precision. Rounding is half away from zero; a value that
// rounds to zero has no minus sign. Every Append returns false, after writing the G form, when the
// specifier is not one of the above or does not apply to the value.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Culture;

class NumberFormat {
public:
    // bits: the width of the source integer type (8, 16, 32 or 64).
    static bool AppendSigned(std::string& out, int64_t value, int bits, std::string_view spec, const Culture& culture);
    static bool AppendUnsigned(std::string& out, uint64_t value, std::string_view spec, const Culture& culture);
    // single: the value came from a float.
    static bool AppendFloating(std::string& out, double value, bool single, std::string_view spec,
                               const Culture& culture);
};

}  // namespace engine
