#include "services/server/SearchHelper.h"

#include <algorithm>
#include <limits>

#include "engine/text/Utf8.h"

namespace Vantor::Quillan {
namespace {

bool IsWhiteSpace(char16_t c) {
    switch (c) {
        case u'\t': case u'\n': case u'\v': case u'\f': case u'\r': case u' ': case u'\u0085': case u'\u00A0':
        case u'\u1680': case u'\u2028': case u'\u2029': case u'\u202F': case u'\u205F': case u'\u3000':
            return true;
        default:
            return c >= u'\u2000' && c <= u'\u200A';
    }
}

bool IsWordBreak(char16_t c) { return c == u' ' || c == u'\u3000'; }

// The words of the text between breaks, shortest first (equal lengths in their order).
std::vector<std::u16string> WordsOf(std::u16string_view text) {
    std::vector<std::u16string> words;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsWordBreak(text[i])) continue;
        if (i > start) words.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    return words;
}

int64_t FloorHalf(int64_t value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

}  // namespace

std::u16string SearchHelper::ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t c = engine::Utf8::TakeFirst(text);
        if (c < 0x10000) {
            units.push_back(static_cast<char16_t>(c));
        } else {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return units;
}

std::vector<std::string> SearchHelper::Search(std::string_view param, std::span<const std::string> items) {
    const std::u16string units = ToUtf16(param);
    if (items.empty() || std::all_of(units.begin(), units.end(), IsWhiteSpace)) return {};
    const std::vector<std::u16string> words = WordsOf(units);

    struct Found {
        const std::string* item;
        float ratio;
    };
    std::vector<Found> found;
    for (const std::string& item : items) {
        const std::u16string candidate = ToUtf16(item);
        const int32_t score = Mul_LnCS_Length(candidate, words);
        if (score < 0 || candidate.empty()) continue;
        found.push_back({&item, (static_cast<float>(score) + 0.5f) / static_cast<float>(candidate.size())});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.ratio < b.ratio; });

    std::vector<std::string> best;
    for (size_t i = 0; i < std::min(MaxResults, found.size()); ++i) best.push_back(*found[i].item);
    return best;
}

int32_t SearchHelper::Mul_LnCS_Length(std::u16string_view sentence, std::span<const std::u16string> words) {
    const size_t n = sentence.size();
    int64_t result = static_cast<int64_t>(n);
    std::vector<bool> matched(n, false);
    // Wide enough for every word, whatever order the caller gave them in. A word twice as long
    // as the sentence cannot match, so a long typed word costs no large table.
    size_t columns = 1;
    for (const std::u16string& word : words) {
        if (n <= word.size() / 2) return -1;
        columns = std::max(columns, word.size() + 1);
    }
    // The words take the one table in turn: c(i, j) is the longest common subsequence of the
    // sentence's first i units and the word's first j; row 0 and column 0 stay 0.
    std::vector<int32_t> table((n + 1) * columns, 0);
    const auto c = [&table, columns](size_t i, size_t j) -> int32_t& { return table[i * columns + j]; };

    for (const std::u16string& word : words) {
        const size_t m = word.size();
        int32_t best = 0;
        size_t last = 0;
        for (size_t i = 0; i < n; ++i) {
            for (size_t j = 0; j < m; ++j) {
                if (sentence[i] == word[j]) {
                    c(i + 1, j + 1) = c(i, j) + 1;
                    if (c(i, j) > best) {
                        best = c(i, j);
                        last = i;
                    }
                } else {
                    c(i + 1, j + 1) = std::max(c(i, j + 1), c(i + 1, j));
                }
            }
        }
        const int64_t lcs = c(n, m);
        if (lcs <= static_cast<int64_t>(m / 2)) return -1;

        // Back along one common subsequence, marking the sentence units it matches.
        int64_t first = best;
        for (size_t i = n, j = m; i >= 1 && j >= 1;) {
            if (sentence[i - 1] == word[j - 1]) {
                --i;
                --j;
                if (!matched[i]) {
                    matched[i] = true;
                    --result;
                }
                first = static_cast<int64_t>(i);
            } else if (c(i - 1, j) == c(i, j)) {
                --i;
            } else {
                --j;
            }
        }
        if (lcs <= FloorHalf(static_cast<int64_t>(last) + 1 - first)) return -1;
    }
    return static_cast<int32_t>(std::min<int64_t>(result, std::numeric_limits<int32_t>::max()));
}

}  // namespace Vantor::Quillan
