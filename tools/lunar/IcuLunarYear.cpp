#include "tools/lunar/IcuLunarYear.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace Vantor::Tools {

namespace {

// ICU counts Chinese years from 2637 BCE.
constexpr int ExtendedYearOffset = 2637;
constexpr double MillisPerDay = 86'400'000.0;

void Check(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string("ICU: ") + what + ": " + u_errorName(status));
}

// In universal time, so that each Gregorian day is one whole day of the calendar.
std::unique_ptr<icu::Calendar> ChineseCalendar() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), icu::Locale("en@calendar=chinese"), status));
    Check(status, "no Chinese calendar");
    if (std::string(calendar->getType()) != "chinese") throw std::runtime_error("ICU: no Chinese calendar");
    return calendar;
}

}  // namespace

IcuLunarYear::IcuLunarYear(int year) : year_(year) {
    const std::unique_ptr<icu::Calendar> calendar = ChineseCalendar();
    const int extendedYear = year + ExtendedYearOffset;
    calendar->clear();
    calendar->set(UCAL_EXTENDED_YEAR, extendedYear);
    calendar->set(UCAL_MONTH, 0);
    calendar->set(UCAL_IS_LEAP_MONTH, 0);
    calendar->set(UCAL_DATE, 1);

    UErrorCode status = U_ZERO_ERROR;
    firstDay_ = static_cast<int64_t>(std::floor(calendar->getTime(status) / MillisPerDay));
    Check(status, "first day of the year");
    while (calendar->get(UCAL_EXTENDED_YEAR, status) == extendedYear) {
        const LunarMonth month{calendar->get(UCAL_MONTH, status) + 1, calendar->get(UCAL_IS_LEAP_MONTH, status) != 0,
                               calendar->getActualMaximum(UCAL_DATE, status)};
        Check(status, "month of the year");
        months_.push_back(month);
        calendar->add(UCAL_DATE, month.days, status);
    }
    Check(status, "next month");
}

int IcuLunarYear::LeapMonth() const {
    for (const LunarMonth& month : months_)
        if (month.leap) return month.number;
    return 0;
}

}  // namespace Vantor::Tools
