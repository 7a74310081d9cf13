#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Error.h"

namespace {

using engine::TimeSpan;

TEST(TimeSpan, ComponentsCarryTheSignAndTotalsTheWhole) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
        double totalHours;
    };
    const Case cases[] = {
        {TimeSpan(1, 2, 3, 4, 5), 1, 2, 3, 4, 5, 26.0 + 3 / 60.0 + 4.005 / 3600},
        {TimeSpan(-1, -2, -3, 0), -1, -2, -3, 0, 0, -(26.0 + 3 / 60.0)},
        {TimeSpan(25, 61, 61), 1, 2, 2, 1, 0, 26.0 + 2 / 60.0 + 1 / 3600.0},
        {TimeSpan(0, 0, -90), 0, 0, -1, -30, 0, -0.025},
        {TimeSpan::FromHours(17.5), 0, 17, 30, 0, 0, 17.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.Days(), c.days) << c.span.ToString();
        EXPECT_EQ(c.span.Hours(), c.hours) << c.span.ToString();
        EXPECT_EQ(c.span.Minutes(), c.minutes) << c.span.ToString();
        EXPECT_EQ(c.span.Seconds(), c.seconds) << c.span.ToString();
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds) << c.span.ToString();
        EXPECT_NEAR(c.span.TotalHours(), c.totalHours, 1e-9) << c.span.ToString();
    }
    EXPECT_DOUBLE_EQ(TimeSpan(1, 0, 0, 0).TotalSeconds(), 86400);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 1).TotalMilliseconds(), 1000);
    EXPECT_DOUBLE_EQ(TimeSpan(12, 0, 0).TotalDays(), 0.5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 1, 30).TotalMinutes(), 1.5);
}

TEST(TimeSpan, FactoriesRoundToTheNearestTickAndRefuseWhatDoesNotFit) {
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), TimeSpan::TicksPerDay);
    EXPECT_EQ(TimeSpan::FromMinutes(-1.5), TimeSpan(0, -1, -30));
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000006).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.25).Ticks(), 2500);
    EXPECT_EQ(TimeSpan::FromTicks(42).Ticks(), 42);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), engine::ArgumentError);
    EXPECT_THROW(TimeSpan::FromDays(1e20), engine::ArgumentError);
    EXPECT_THROW(TimeSpan::FromDays(-1e20), engine::ArgumentError);
    EXPECT_THROW(TimeSpan(2'000'000'000, 0, 0, 0, 0) + TimeSpan(0), engine::ArgumentError);
}

TEST(TimeSpan, ArithmeticChecksOverflow) {
    EXPECT_EQ(TimeSpan(1, 0, 0) - TimeSpan(0, 90, 0), TimeSpan(0, -30, 0));
    EXPECT_EQ(-TimeSpan(1, 0, 0), TimeSpan(-1, 0, 0));
    EXPECT_EQ(TimeSpan(-5, 0, 0).Duration(), TimeSpan(5, 0, 0));
    TimeSpan span(1, 0, 0);
    span += TimeSpan(0, 30, 0);
    span -= TimeSpan(0, 0, 30);
    EXPECT_EQ(span, TimeSpan(1, 29, 30));
    EXPECT_LT(TimeSpan(-1), TimeSpan::Zero);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), engine::ArgumentError);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), engine::ArgumentError);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), engine::ArgumentError);
    EXPECT_THROW(-TimeSpan::MinValue, engine::ArgumentError);
}

TEST(TimeSpan, TextForms) {
    struct Case {
        TimeSpan span;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {TimeSpan::Zero, "c", "00:00:00"},
        {TimeSpan(1, 30, 0), "", "01:30:00"},
        {TimeSpan(1, 2, 3, 4, 500), "c", "1.02:03:04.5000000"},
        {TimeSpan(0, 0, -1), "c", "-00:00:01"},
        {TimeSpan(1), "c", "00:00:00.0000001"},
        {TimeSpan::MaxValue, "c", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, "c", "-10675199.02:48:05.4775808"},
        {TimeSpan(1, 2, 3), "g", "1:02:03"},
        {TimeSpan(1, 2, 3, 4, 500), "g", "1:2:03:04.5"},
        {TimeSpan(-1, 2, 3), "g", "-0:57:57"},
        {TimeSpan(1, 2, 3), "G", "0:01:02:03.0000000"},
        {TimeSpan(1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},
        {TimeSpan(3, 4, 5, 6, 70), "d\\.hh' h 'mm", "3.04 h 05"},
        {TimeSpan(3, 4, 5, 6, 70), "dddd ss.fff FF", "0003 06.070 07"},
        {TimeSpan(0, -1, -2), "mm\\:ss", "01:02"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.expected) << c.format;
    EXPECT_EQ(TimeSpan(0, 15, 0).ToString(), "00:15:00");
}

TEST(TimeSpan, ParseReadsTheTextFormsBack) {
    struct Case {
        const char* text;
        TimeSpan expected;
    };
    const Case cases[] = {
        {"01:02:03", TimeSpan(1, 2, 3)},
        {"1.02:03:04.5", TimeSpan(1, 2, 3, 4, 500)},
        {"1.02:03", TimeSpan(1, 2, 3, 0)},
        {"-00:00:01", TimeSpan(0, 0, -1)},
        {"5", TimeSpan(5, 0, 0, 0)},
        {"02:30", TimeSpan(2, 30, 0)},
        {"1:02:03:04", TimeSpan(1, 2, 3, 4)},
        {"1:02:03:04.0000001", TimeSpan(TimeSpan(1, 2, 3, 4).Ticks() + 1)},
        {"  12:00:00 ", TimeSpan(12, 0, 0)},
        {"10675199.02:48:05.4775807", TimeSpan::MaxValue},
        {"-10675199.02:48:05.4775808", TimeSpan::MinValue},
    };
    for (const Case& c : cases) {
        const std::optional<TimeSpan> read = TimeSpan::TryParse(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(*read, c.expected) << c.text;
        EXPECT_EQ(TimeSpan::Parse(read->ToString()), *read) << c.text;
    }
    const char* refused[] = {
        "", "-", "abc", "24:00:00", "00:60:00", "00:00:60", "1.2.3", "1:2:3:4:5", "00:00:00.12345678",
        "00:00:00.", "10675200.00:00:00", "10675199.02:48:05.4775808", "1:", "12:00:00 x",
    };
    for (const char* text : refused) EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
    EXPECT_THROW(TimeSpan::Parse("soon"), engine::DecodeError);
}

}  // namespace
