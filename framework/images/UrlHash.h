#pragma once
// UrlHash: the 32-bit hash that names a downloaded picture's cache file ("abc" is 1099313834). It
// runs over the address's UTF-16 code units, as the cache of earlier versions did, so the names
// of files already cached stay the same: two accumulators from 5381 take the units in turn, each
// times 33 then XOR the unit, up to the end or a unit 0; the result is the first plus the second
// times 1566083941, all wrapping. Malformed UTF-8 counts as U+FFFD.

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor {

int32_t UrlHash(std::string_view url);

// The cache file's name: the hash in decimal, with a leading minus sign when negative.
std::string UrlHashName(std::string_view url);

}  // namespace Vantor
