#pragma once
// One year of ICU's Chinese calendar: the Gregorian day it starts on and its months in order, the
// leap month right after the month it repeats. The reference the game's lunar table is generated
// from and tested against.

#include <cstdint>
#include <vector>

namespace Vantor::Tools {

struct LunarMonth {
    int number;  // 1 .. 12; a leap month has the number of the month it repeats
    bool leap;
    int days;  // 29 or 30
};

class IcuLunarYear {
public:
    // The lunar year whose first day falls in the Gregorian year `year`. Throws std::runtime_error
    // when ICU fails.
    explicit IcuLunarYear(int year);

    int Year() const { return year_; }
    // Days from 1970-01-01 to the first day of the year.
    int64_t FirstDay() const { return firstDay_; }
    const std::vector<LunarMonth>& Months() const { return months_; }
    // The number of the month the leap month repeats; 0 in a year of twelve months.
    int LeapMonth() const;

private:
    int year_;
    int64_t firstDay_ = 0;
    std::vector<LunarMonth> months_;
};

}  // namespace Vantor::Tools
