#include "framework/time/Calendar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"
#include "tools/lunar/IcuLunarYear.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Vantor::Calendar;
using Vantor::Tools::IcuLunarYear;
using Vantor::Tools::LunarMonth;

// The game's own row of 1922 has the leap month after the fifth month, ICU after the sixth.
const std::set<int> RowsUnlikeIcu{1922};

constexpr std::string_view MonthNames[] = {"", "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "腊"};
constexpr std::string_view DayNames[] = {
    "",     "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十", "十一", "十二", "十三", "十四", "十五",
    "十六", "十七", "十八", "十九", "二十", "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

DateTime FromUnixDay(int64_t day) { return DateTime(DateTime::UnixEpochTicks + day * TimeSpan::TicksPerDay); }

std::string Written(const LunarMonth& month, int day) {
    return std::string(month.leap ? "闰" : "") + std::string(MonthNames[month.number]) + "月" +
           std::string(DayNames[day]) + "日";
}

TEST(CalendarTest, LunarDates) {
    struct Case {
        DateTime date;
        const char* single;
        const char* full;
    };
    const Case cases[] = {
        {DateTime(1921, 2, 8), "正月初一日", "鸡年 辛酉 正月初一日"},
        {DateTime(1922, 6, 25), "闰五月初一日", "狗年 壬戌 闰五月初一日"},
        {DateTime(1922, 7, 24), "六月初一日", "狗年 壬戌 六月初一日"},
        {DateTime(1949, 10, 1), "八月初十日", "牛年 己丑 八月初十日"},
        {DateTime(2019, 10, 1), "九月初三日", "猪年 己亥 九月初三日"},
        {DateTime(2020, 1, 25), "正月初一日", "鼠年 庚子 正月初一日"},
        {DateTime(2020, 1, 25, 23, 59, 59), "正月初一日", "鼠年 庚子 正月初一日"},
        {DateTime(2020, 5, 23), "闰四月初一日", "鼠年 庚子 闰四月初一日"},
        {DateTime(2020, 6, 21), "五月初一日", "鼠年 庚子 五月初一日"},
        {DateTime(2021, 2, 11), "腊月三十日", "鼠年 庚子 腊月三十日"},
        {DateTime(2021, 2, 12), "正月初一日", "牛年 辛丑 正月初一日"},
        // 2100 is not a leap year: 1 March follows 28 February.
        {DateTime(2100, 2, 28), "正月二十日", "猴年 庚申 正月二十日"},
        {DateTime(2100, 3, 1), "正月廿一日", "猴年 庚申 正月廿一日"},
        {DateTime(2101, 1, 28), "腊月廿九日", "猴年 庚申 腊月廿九日"},
        {DateTime(1921, 2, 7, 23, 59, 59), "", ""},
        {DateTime(2101, 1, 29), "", ""},
        {DateTime::MinValue, "", ""},
        {DateTime::MaxValue, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Calendar::GetSingleLunarCalendar(c.date), c.single) << c.date.ToString();
        EXPECT_EQ(Calendar::GetLunarCalendar(c.date), c.full) << c.date.ToString();
    }
}

// Day by day, so that each year's month lengths, its leap month and the Gregorian day count all
// have to agree with ICU.
TEST(CalendarTest, EveryLunarYearIsIcusChineseCalendar) {
    for (int year = Calendar::FirstLunarYear; year <= Calendar::LastLunarYear; ++year) {
        if (RowsUnlikeIcu.contains(year)) continue;
        const IcuLunarYear reference(year);
        int64_t day = reference.FirstDay();
        bool agrees = true;
        for (const LunarMonth& month : reference.Months()) {
            for (int dayOfMonth = 1; agrees && dayOfMonth <= month.days; ++dayOfMonth, ++day) {
                const std::string expected = Written(month, dayOfMonth);
                const std::string actual = Calendar::GetSingleLunarCalendar(FromUnixDay(day));
                agrees = actual == expected;
                EXPECT_EQ(actual, expected) << "lunar year " << year << ", " << FromUnixDay(day).ToString("yyyy-MM-dd");
            }
        }
    }
}

TEST(CalendarTest, NothingAfterTheLastLunarYear) {
    const DateTime after = FromUnixDay(IcuLunarYear(Calendar::LastLunarYear + 1).FirstDay());
    EXPECT_EQ(Calendar::GetSingleLunarCalendar(after), "") << after.ToString("yyyy-MM-dd");
    EXPECT_NE(Calendar::GetSingleLunarCalendar(after.AddDays(-1)), "") << after.ToString("yyyy-MM-dd");
}

}  // namespace
