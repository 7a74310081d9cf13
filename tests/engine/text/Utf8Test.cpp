/*
 * Checks UTF-8 encoding and decoding against each other, then feeds in broken byte sequences to
 * fix how many replacement characters each one gives.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Utf8;

// TakeFirst shortens the local view from the front, and the loop ends only because it consumes at
// least one byte each time.
std::vector<char32_t> Characters(std::string_view text) {
    std::vector<char32_t> out;
    while (!text.empty()) out.push_back(Utf8::TakeFirst(text));
    return out;
}

TEST(Utf8, CharactersRoundTripAndMalformedBytesReadAsOneReplacementEach) {
    // One character of each encoded length, from one to four bytes: ten bytes in all, but four
    // characters.
    const std::u32string all = U"a\u00E9\u4F60\U0001F600";
    std::string bytes;
    for (const char32_t c : all) Utf8::Append(bytes, c);
    EXPECT_EQ(bytes, "a\u00E9\u4F60\U0001F600");
    EXPECT_EQ(Characters(bytes), std::vector<char32_t>(all.begin(), all.end()));
    EXPECT_EQ(Utf8::CountCharacters(bytes), 4u);

    constexpr char32_t r = Utf8::kReplacement;
    struct Case {
        std::string bytes;
        std::vector<char32_t> expected;
    };
    // A truncated sequence gives one replacement per byte, while a complete but forbidden one
    // gives a single replacement for all its bytes.
    const Case cases[] = {
        {"\x80" "a", {r, U'a'}},           // a stray continuation byte
        {"\xE4\xBD", {r, r}},              // truncated
        {"\xC0\xAF" "b", {r, U'b'}},        // overlong
        {"\xED\xA0\x80", {r}},             // a surrogate
        {"\xF4\x90\x80\x80", {r}},         // beyond U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(Characters(c.bytes), c.expected) << c.bytes;

    std::string surrogate;
    // A surrogate has no valid encoding, so the replacement character is written instead.
    Utf8::Append(surrogate, 0xD800);
    EXPECT_EQ(surrogate, "\uFFFD");
}

}  // namespace
