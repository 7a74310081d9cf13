#include "framework/time/Num2Chinese.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Vantor::Num2Chinese;

TEST(Num2ChineseTest, Numerals) {
    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {
        {0, ""},
        {1, "一"},
        {10, "一十"},
        {11, "一十一"},
        {20, "二十"},
        {100, "一百"},
        {101, "一百零一"},
        {110, "一百一十"},
        {1001, "一千零一"},
        {1010, "一千零一十"},
        {10000, "一万"},
        {10001, "一万零一"},
        {30000, "三万"},
        {50005, "五万零五"},
        {100000, "一十万"},
        {1000001, "一百万零一"},
        {1020304, "一百零二万零三百零四"},
        {1234567, "一百二十三万四千五百六十七"},
        // A 万 group of zeros under the 亿 is not read.
        {100000000, "一亿"},
        {100000001, "一亿零一"},
        {100001000, "一亿零一千"},
        {100010000, "一亿零一万"},
        {1000000000, "一十亿"},
        {INT_MAX, "二十一亿四千七百四十八万三千六百四十七"},
        {-1, "负一"},
        {-110, "负一百一十"},
        {INT_MIN, "负二十一亿四千七百四十八万三千六百四十八"},
    };
    for (const Case& c : cases) EXPECT_EQ(Num2Chinese::ToChinese(c.number), c.text) << c.number;
}

}  // namespace
