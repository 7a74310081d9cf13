#pragma once
// SearchHelper: the fuzzy search of the custom chat, which finds the keywords a typed word is
// closest to. The word is cut into words at spaces (U+0020 and the ideographic U+3000 only); a
// candidate matches when each word has more than half of its characters, in order, in a stretch of
// the candidate less than twice as long as that match. Its score is the number of its characters
// no word matched, and the best candidates have the fewest such characters for their length.
// Characters are UTF-16 code units, compared exactly.
//
//     const std::vector<std::string> found = SearchHelper::Search("天气 好", keywords);  // best first, at most 3
//     SearchHelper::Mul_LnCS_Length(u"abcdef", {{u"ace"}});                              // 3

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Quillan {

class SearchHelper {
public:
    static constexpr size_t MaxResults = 3;

    // The items that match param, best first (lowest (score + 0.5) / length; ties in any order);
    // none for no items or a param that is empty or all white space.
    static std::vector<std::string> Search(std::string_view param, std::span<const std::string> items);

    // The score of the sentence against the words (shortest first, as Search orders them): the
    // sentence's code units that no word matched; -1 when a word does not match. No words leave
    // every unit unmatched.
    static int32_t Mul_LnCS_Length(std::u16string_view sentence, std::span<const std::u16string> words);

    // The UTF-16 code units of UTF-8 text (a malformed sequence as U+FFFD).
    static std::u16string ToUtf16(std::string_view text);
};

}  // namespace Vantor::Quillan
