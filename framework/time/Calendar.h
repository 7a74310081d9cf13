#pragma once
// The Chinese lunar date of a Gregorian day, written in Chinese. The short form is month and day,
// "闰" before a leap month ("正月初一日", "闰四月初一日"); the full form puts the year's zodiac
// animal and stem-and-branch name before it ("鼠年 庚子 正月初一日"). The daily chats match the
// short form against the lunar dates of their festivals.
//
// Only the date part of the argument is read. The table covers the lunar years 1921 to 2100, from
// 8 February 1921 to 28 January 2101; any other day gives the empty text in both forms, which
// matches no festival.

#include <string>

#include "engine/time/DateTime.h"

namespace Vantor {

class Calendar {
public:
    static constexpr int FirstLunarYear = 1921;
    static constexpr int LastLunarYear = 2100;

    static std::string GetSingleLunarCalendar(engine::DateTime date);
    static std::string GetLunarCalendar(engine::DateTime date);
};

}  // namespace Vantor
