#include "engine/time/DateTimeFormat.h"

#include <gtest/gtest.h>

#include "engine/text/Culture.h"
#include "engine/time/ScopedWallClock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

struct Case {
    const char* format;
    const char* expected;
};

std::string Write(DateTime value, std::string_view format, bool& understood) {
    std::string out;
    understood = engine::DateTimeFormat::Append(out, value, format, engine::Culture::Invariant());
    return out;
}

TEST(DateTimeFormat, StandardAndCustomDateFormats) {
    engine::ScopedWallClock clock(DateTime(2024, 1, 1), TimeSpan(8, 0, 0));
    // A Tuesday afternoon with every fraction digit set.
    const DateTime value = DateTime(2024, 3, 5, 14, 7, 9, DateTimeKind::Local).AddTicks(123'456);
    const Case cases[] = {
        {"", "03/05/2024 14:07:09"},
        {"d", "03/05/2024"},
        {"D", "Tuesday, 05 March 2024"},
        {"t", "14:07"},
        {"T", "14:07:09"},
        {"f", "Tuesday, 05 March 2024 14:07"},
        {"F", "Tuesday, 05 March 2024 14:07:09"},
        {"g", "03/05/2024 14:07"},
        {"G", "03/05/2024 14:07:09"},
        {"M", "March 05"},
        {"Y", "2024 March"},
        {"o", "2024-03-05T14:07:09.0123456+08:00"},
        {"s", "2024-03-05T14:07:09"},
        {"u", "2024-03-05 14:07:09Z"},
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        {"MM/dd", "03/05"},
        {"ddd dddd MMM MMMM", "Tue Tuesday Mar March"},
        {"d/M/y", "5/3/24"},
        {"y yy yyy yyyyy", "24 24 2024 02024"},
        {"h:mm tt", "2:07 PM"},
        {"hh t", "02 P"},
        {"%H", "14"},
        {"fff FFFF fffffff", "012 0123 0123456"},
        {"z zz zzz K", "+8 +08 +08:00 +08:00"},
        {"'Day' d \"of\" M", "Day 5 of 3"},
        {"\\d\\a\\y", "day"},
        {"HH\\:mm", "14:07"},
        {"HH 'h' mm!", "14 h 07!"},
    };
    for (const Case& c : cases) {
        bool understood = false;
        EXPECT_EQ(Write(value, c.format, understood), c.expected) << "\"" << c.format << "\"";
        EXPECT_TRUE(understood) << c.format;
    }
}

TEST(DateTimeFormat, KindSuffixesAndTrimmedFractions) {
    engine::ScopedWallClock clock(DateTime(2024, 1, 1), TimeSpan(-5, 0, 0));
    const DateTime whole(2024, 3, 5, 0, 0, 9);
    bool understood = false;
    EXPECT_EQ(Write(whole, "ss.FFF", understood), "09");
    EXPECT_EQ(Write(whole.AddMilliseconds(500), "ss.FFF", understood), "09.5");
    EXPECT_EQ(Write(whole, "hh tt|K|zzz", understood), "12 AM||-05:00");
    EXPECT_EQ(Write(DateTime::SpecifyKind(whole, DateTimeKind::Utc), "K|zzz", understood), "Z|+00:00");
    EXPECT_EQ(Write(DateTime::SpecifyKind(whole, DateTimeKind::Local), "%K", understood), "-05:00");
    EXPECT_EQ(Write(DateTime(1, 1, 1), "yyyy-MM-dd", understood), "0001-01-01");
}

TEST(DateTimeFormat, UnknownFormatsWriteTheGeneralForm) {
    const DateTime value(2024, 3, 5, 14, 7, 9);
    for (const char* format : {"Q", "-", "ffffffff"}) {
        bool understood = true;
        EXPECT_EQ(Write(value, format, understood), "03/05/2024 14:07:09") << format;
        EXPECT_FALSE(understood) << format;
    }
}

}  // namespace
