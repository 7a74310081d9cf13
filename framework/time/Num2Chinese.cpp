#include "framework/time/Num2Chinese.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Vantor {

namespace {

constexpr std::array<std::string_view, 10> Digits{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
// By decimal position; enough for every int.
constexpr std::array<std::string_view, 12> Units{"", "十", "百", "千", "万", "十", "百", "千", "亿", "十", "百", "千"};

constexpr int WanPosition = 4;
constexpr int YiPosition = 8;

bool EndsAGroupOrZero(std::string_view last) { return last == "零" || last == "万" || last == "亿"; }

// Builds the text from the lowest digit up, then reverses it.
std::string Numerals(int64_t number) {
    std::vector<std::string_view> reversed;
    for (int position = 0; number > 0; ++position, number /= 10) {
        const int digit = static_cast<int>(number % 10);
        if (digit != 0) {
            reversed.push_back(Units[position]);
            reversed.push_back(Digits[digit]);
            continue;
        }
        if (position == YiPosition) reversed.push_back("亿");
        // A 万 group of four zeros under the 亿 is not read: 100000001 is 一亿零一.
        if (position == WanPosition && number % 10000 != 0) reversed.push_back("万");
        if (!reversed.empty() && !EndsAGroupOrZero(reversed.back())) reversed.push_back("零");
    }
    std::string text;
    for (auto piece = reversed.rbegin(); piece != reversed.rend(); ++piece) text += *piece;
    return text;
}

}  // namespace

std::string Num2Chinese::ToChinese(int number) {
    // Widened first, so that the smallest int has a size too.
    const int64_t wide = number;
    return wide < 0 ? "负" + Numerals(-wide) : Numerals(wide);
}

}  // namespace Vantor
