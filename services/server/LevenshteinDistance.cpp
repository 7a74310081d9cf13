#include "services/server/LevenshteinDistance.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace Vantor::Quillan {

int32_t LevenshteinDistance::Levenshtein_Distance(std::u16string_view str1, std::u16string_view str2) {
    if (str1.empty()) return static_cast<int32_t>(str2.size());
    if (str2.empty()) return static_cast<int32_t>(str1.size());
    // The table a row at a time: above holds row i - 1, row is row i.
    std::vector<int32_t> above(str2.size() + 1);
    std::iota(above.begin(), above.end(), 0);
    std::vector<int32_t> row(str2.size() + 1);
    for (size_t i = 1; i <= str1.size(); ++i) {
        row[0] = static_cast<int32_t>(i);
        for (size_t j = 1; j <= str2.size(); ++j) {
            const int32_t substitution = str1[i - 1] == str2[j - 1] ? 0 : 1;
            row[j] = LowerOfThree(above[j] + 1, row[j - 1] + 1, above[j - 1] + substitution);
        }
        std::swap(above, row);
    }
    return above.back();
}

double LevenshteinDistance::LevenshteinDistancePercent(std::u16string_view str1, std::u16string_view str2) {
    const size_t longer = std::max(str1.size(), str2.size());
    if (longer == 0) return 1.0;
    return 1.0 - static_cast<double>(Levenshtein_Distance(str1, str2)) / static_cast<double>(longer);
}

int32_t LevenshteinDistance::LowerOfThree(int32_t first, int32_t second, int32_t third) {
    return std::min({first, second, third});
}

}  // namespace Vantor::Quillan
