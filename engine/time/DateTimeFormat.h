#pragma once
// Writes a DateTime or TimeSpan for one format specifier.
//
// DateTime, standard (one letter; "" is G): d, D, t, T, f, F, g, G, M/m, Y/y from the culture's
// patterns; o/O round trip "yyyy-MM-ddTHH:mm:ss.fffffffK", s "yyyy-MM-ddTHH:mm:ss",
// u "yyyy-MM-dd HH:mm:ssZ" (all three invariant). Custom: d dd ddd dddd, M MM MMM MMMM, y yy yyy
// yyyy, h hh H HH, m mm, s ss, f..fffffff, F..FFFFFFF (trailing zeros dropped, and the point before
// them when nothing is left), t tt, K (Z, +hh:mm or nothing, by kind), z zz zzz (local offset,
// +00:00 for a universal value), / and : (the culture's separators), 'text' "text" \c literals,
// %c a single specifier; anything else is literal.
//
// TimeSpan, standard: c (also "", t, T) "[-][d.]hh:mm:ss[.fffffff]", g "[-][d:]h:mm:ss[.FFFFFFF]",
// G "[-]d:hh:mm:ss.fffffff". Custom: d..dddddddd, h hh, m mm, s ss, f/F as above, literals as
// above; custom forms write no sign.
//
// Each returns false, after writing the general form, for a standard letter it does not know or
// more than seven f / F.

#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

struct Culture;

class DateTimeFormat {
public:
    static bool Append(std::string& out, DateTime value, std::string_view spec, const Culture& culture);
    static bool Append(std::string& out, TimeSpan value, std::string_view spec, const Culture& culture);
};

}  // namespace engine
