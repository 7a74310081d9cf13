#pragma once
// LevenshteinDistance: the edit distance of two texts (insertions, deletions and substitutions of
// one UTF-16 code unit each, compared exactly), and the likeness it leaves, 1 for equal texts and
// 0 for texts with nothing in common. A string measure beside SearchHelper; the chat rules use
// SearchHelper.
//
//     LevenshteinDistance::Levenshtein_Distance(u"kitten", u"sitting");        // 3
//     LevenshteinDistance::LevenshteinDistancePercent(u"kitten", u"sitting");  // 1 - 3/7

#include <cstdint>
#include <string_view>

namespace Vantor::Quillan {

class LevenshteinDistance {
public:
    static int32_t Levenshtein_Distance(std::u16string_view str1, std::u16string_view str2);
    // 1 - distance / the longer length; 1 for two empty texts.
    static double LevenshteinDistancePercent(std::u16string_view str1, std::u16string_view str2);
    static int32_t LowerOfThree(int32_t first, int32_t second, int32_t third);
};

}  // namespace Vantor::Quillan
