/*
 * Decodes the address one character at a time and feeds its UTF-16 units to two alternating
 * hashes.
 */
#include "framework/images/UrlHash.h"

#include "engine/text/Utf8.h"

namespace Vantor {

int32_t UrlHash(std::string_view url) {
    // Unsigned, because wrapping is then well defined.
    uint32_t hashes[2] = {5381, 5381};
    size_t next = 0;
    const auto take = [&](uint32_t unit) {
        hashes[next] = (hashes[next] * 33) ^ unit;
        next ^= 1;
    };
    while (!url.empty()) {
        const char32_t character = engine::Utf8::TakeFirst(url);
        if (character == 0) break;
        if (character < 0x10000) {
            take(character);
        } else {
            // U+1F600, for example, becomes the pair 0xD83D and 0xDE00, each taken as a unit of
            // its own.
            take(0xD800 + ((character - 0x10000) >> 10));
            take(0xDC00 + ((character - 0x10000) & 0x3FF));
        }
    }
    return static_cast<int32_t>(hashes[0] + hashes[1] * 1566083941u);
}

std::string UrlHashName(std::string_view url) { return std::to_string(UrlHash(url)); }

}  // namespace Vantor
