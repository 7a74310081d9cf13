// Prints rows of the lunar calendar's table (framework/time/Calendar.cpp) from ICU's Chinese
// calendar, ten years a line, ready to paste:
//   build/tools/lunar_table 2021 2100
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "tools/lunar/IcuLunarYear.h"

namespace {

using Vantor::Tools::IcuLunarYear;
using Vantor::Tools::LunarMonth;

constexpr int YearsPerLine = 10;

// The leap month's number from bit 16 on; below it one bit a month, first month highest, 1 for 30 days.
int32_t TableEntry(const IcuLunarYear& year) {
    int32_t entry = 0;
    for (const LunarMonth& month : year.Months()) entry = entry << 1 | (month.days == 30 ? 1 : 0);
    return entry | year.LeapMonth() << 16;
}

void PrintRows(int first, int last) {
    for (int lineStart = first; lineStart <= last; lineStart += YearsPerLine) {
        const int lineEnd = lineStart + YearsPerLine - 1 < last ? lineStart + YearsPerLine - 1 : last;
        std::printf("   ");
        for (int year = lineStart; year <= lineEnd; ++year)
            std::printf(" 0x%05X,", static_cast<unsigned>(TableEntry(IcuLunarYear(year))));
        std::printf("  // %d-%d\n", lineStart, lineEnd);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lunar_table FIRST_YEAR LAST_YEAR\n");
        return 2;
    }
    const int first = std::atoi(argv[1]);
    const int last = std::atoi(argv[2]);
    if (first < 1 || last < first) {
        std::fprintf(stderr, "lunar_table: no years from %s to %s\n", argv[1], argv[2]);
        return 2;
    }
    try {
        PrintRows(first, last);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lunar_table: %s\n", error.what());
        return 1;
    }
    return 0;
}
