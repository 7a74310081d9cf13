#pragma once
// A whole number in Chinese numerals, the way it is read out: 11 is "一十一", 101 "一百零一",
// 1020304 "一百零二万零三百零四". The learning book writes its progress percentages with it.

#include <string>

namespace Vantor {

class Num2Chinese {
public:
    // 0 gives the empty text. A negative number is "负" and then the numerals of its size.
    static std::string ToChinese(int number);
};

}  // namespace Vantor
