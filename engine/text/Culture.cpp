#include "engine/text/Culture.h"

namespace engine {

const Culture& Culture::Invariant() {
    static constexpr Culture invariant{
        .name = "",
        .decimalSeparator = ".",
        .groupSeparator = ",",
        .groupSize = 3,
        .negativeSign = "-",
        .nanSymbol = "NaN",
        .positiveInfinity = "Infinity",
        .negativeInfinity = "-Infinity",
        .dateSeparator = "/",
        .timeSeparator = ":",
        .amDesignator = "AM",
        .pmDesignator = "PM",
        .monthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September",
                       "October", "November", "December"},
        .abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
                                  "Dec"},
        .dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        .abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        .shortDatePattern = "MM/dd/yyyy",
        .longDatePattern = "dddd, dd MMMM yyyy",
        .shortTimePattern = "HH:mm",
        .longTimePattern = "HH:mm:ss",
        .fullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss",
        .monthDayPattern = "MMMM dd",
        .yearMonthPattern = "yyyy MMMM",
    };
    return invariant;
}

}  // namespace engine
