#include "framework/time/Calendar.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace Vantor {

using engine::DateTime;
using engine::TimeSpan;

namespace {

constexpr std::array<std::string_view, 10> TianGan{"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> DiZhi{"子", "丑", "寅", "卯", "辰", "巳",
                                                  "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<std::string_view, 12> ShengXiao{"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                      "马", "羊", "猴", "鸡", "狗", "猪"};
// By month number 1 .. 12.
constexpr std::array<std::string_view, 13> MonthName{"*", "正", "二", "三", "四", "五", "六",
                                                     "七", "八", "九", "十", "十一", "腊"};
// By day 1 .. 30.
constexpr std::array<std::string_view, 31> DayName{
    "*",    "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

// One entry a lunar year from 1921. From bit 16 on, the number of the month the leap month repeats
// (0: twelve months); below it one bit a month in order, first month highest, 1 for 30 days and
// 0 for 29, the leap month right after the month it repeats. Printed from ICU's Chinese calendar
// by build/tools/lunar_table 1921 2100, but for the game's own row of 1922, which has the leap
// month after the fifth month where ICU has it after the sixth.
constexpr std::array<int32_t, Calendar::LastLunarYear - Calendar::FirstLunarYear + 1> LunarData{
    0x00A4B, 0x5164B, 0x006A5, 0x006D4, 0x415B5, 0x002B6, 0x00957, 0x2092F, 0x00497, 0x60C96,  // 1921-1930
    0x00D4A, 0x00EA5, 0x50DA9, 0x005AD, 0x002B6, 0x3126E, 0x0092E, 0x7192D, 0x00C95, 0x00D4A,  // 1931-1940
    0x61B4A, 0x00B55, 0x0056A, 0x4155B, 0x0025D, 0x0092D, 0x2192B, 0x00A95, 0x71695, 0x006CA,  // 1941-1950
    0x00B55, 0x50AB5, 0x004DB, 0x0025B, 0x31257, 0x0052B, 0x8152A, 0x00E95, 0x006AA, 0x615AA,  // 1951-1960
    0x00AB5, 0x004B6, 0x414AE, 0x00A57, 0x00526, 0x31D26, 0x00D95, 0x70B55, 0x0056A, 0x0096D,  // 1961-1970
    0x5095D, 0x004AD, 0x00A4D, 0x41A4D, 0x00D25, 0x81AA5, 0x00B54, 0x00B6A, 0x612DA, 0x0095B,  // 1971-1980
    0x0049B, 0x41497, 0x00A4B, 0xA164B, 0x006A5, 0x006D4, 0x715B4, 0x00AB6, 0x00957, 0x5092F,  // 1981-1990
    0x00497, 0x0064B, 0x30D4A, 0x00EA5, 0x80D65, 0x005AC, 0x00AB6, 0x5126E, 0x0092E, 0x00C96,  // 1991-2000
    0x41A95, 0x00D4A, 0x00DA5, 0x20B55, 0x0056A, 0x7155B, 0x0025D, 0x0092D, 0x5192B, 0x00A95,  // 2001-2010
    0x00B4A, 0x416CA, 0x00AD5, 0x90AB5, 0x004BA, 0x00A5B, 0x60A57, 0x00527, 0x00A93, 0x40E95,  // 2011-2020
    0x006AA, 0x00AD5, 0x209B5, 0x004B6, 0x614AE, 0x00A4F, 0x00526, 0x51D26, 0x00D52, 0x00DAA,  // 2021-2030
    0x30D6A, 0x0096D, 0xB095D, 0x004AD, 0x00A4D, 0x61A4B, 0x00D25, 0x00D52, 0x51B54, 0x00B5A,  // 2031-2040
    0x0056D, 0x2095B, 0x0049B, 0x71497, 0x00A4B, 0x00AA5, 0x516A5, 0x006D2, 0x00ADA, 0x30AB6,  // 2041-2050
    0x00937, 0x8092F, 0x00497, 0x0064B, 0x60D4A, 0x00EA5, 0x006B2, 0x4156C, 0x00AAE, 0x0092E,  // 2051-2060
    0x3192E, 0x00C96, 0x71A95, 0x00D4A, 0x00DA5, 0x50B55, 0x0056A, 0x00A6D, 0x40A5D, 0x0092D,  // 2061-2070
    0x8152B, 0x00A95, 0x00B4A, 0x616AA, 0x00AD5, 0x0055A, 0x414BA, 0x00A5B, 0x0052B, 0x31527,  // 2071-2080
    0x00693, 0x70E53, 0x006AA, 0x00AD5, 0x509B5, 0x004B6, 0x00A57, 0x40A4E, 0x00D16, 0x81D26,  // 2081-2090
    0x00D52, 0x00DAA, 0x60D6A, 0x0056D, 0x004AE, 0x4149D, 0x00A2D, 0x00D15, 0x21B25, 0x00D52,  // 2091-2100
};

struct LunarDate {
    int year;
    int month;  // 1 .. 12; a leap month has the number of the month it repeats
    bool leap;
    int day;
};

// Day 1 is 8 February 1921, the first day of the table. The engine's day count gets the Gregorian
// leap years right (2100 is not one), which counting every fourth year would not.
int64_t DayNumber(DateTime date) {
    const int64_t firstDay = DateTime(Calendar::FirstLunarYear, 2, 8).Ticks() / TimeSpan::TicksPerDay;
    return date.Ticks() / TimeSpan::TicksPerDay - firstDay + 1;
}

// position counts the months of the year from 0, the leap month included.
LunarDate DateInYear(int year, int leapMonth, int position, int day) {
    if (leapMonth != 0 && position == leapMonth) return {year, leapMonth, true, day};
    const int month = leapMonth != 0 && position > leapMonth ? position : position + 1;
    return {year, month, false, day};
}

std::optional<LunarDate> ToLunarDate(DateTime date) {
    int64_t day = DayNumber(date);
    if (day < 1) return std::nullopt;
    for (std::size_t index = 0; index < LunarData.size(); ++index) {
        const int32_t entry = LunarData[index];
        const int leapMonth = entry >> 16;
        const int months = leapMonth != 0 ? 13 : 12;
        for (int position = 0; position < months; ++position) {
            const int length = 29 + ((entry >> (months - 1 - position)) & 1);
            if (day <= length)
                return DateInYear(Calendar::FirstLunarYear + static_cast<int>(index), leapMonth, position,
                                  static_cast<int>(day));
            day -= length;
        }
    }
    return std::nullopt;
}

std::string MonthAndDay(const LunarDate& date) {
    std::string text;
    if (date.leap) text += "闰";
    text += MonthName[date.month];
    text += "月";
    text += DayName[date.day];
    text += "日";
    return text;
}

// The 60-year cycle of stems and branches; 4 CE was a 甲子 year.
std::string YearName(int year) {
    const int cycle = (year - 4) % 60;
    std::string text(ShengXiao[cycle % 12]);
    text += "年 ";
    text += TianGan[cycle % 10];
    text += DiZhi[cycle % 12];
    text += " ";
    return text;
}

}  // namespace

std::string Calendar::GetSingleLunarCalendar(DateTime date) {
    const std::optional<LunarDate> lunar = ToLunarDate(date);
    return lunar ? MonthAndDay(*lunar) : std::string();
}

std::string Calendar::GetLunarCalendar(DateTime date) {
    const std::optional<LunarDate> lunar = ToLunarDate(date);
    return lunar ? YearName(lunar->year) + MonthAndDay(*lunar) : std::string();
}

}  // namespace Vantor
