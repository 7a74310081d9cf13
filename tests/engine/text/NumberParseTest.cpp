/*
 * Checks that number parsing accepts a text as a whole or not at all: a case yields either a value
 * or an empty optional, never the part that happened to be readable. Integer cases use the
 * invariant culture, while each floating-point case names the culture whose separators apply.
 */
#include "engine/text/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/text/Culture.h"

namespace {

using engine::Culture;
using engine::NumberParse;

const Culture& German() { return *Culture::Find("de-DE"); }
const Culture& French() { return *Culture::Find("fr-FR"); }

TEST(NumberParse, IntegersAreASignAndDigitsWithinTheirRange) {
    struct Case {
        const char* text;
        std::optional<int64_t> expected;
    };
    // Surrounding spaces are skipped, but group separators are not accepted in integers. One past
    // the largest int64_t gives no value instead of wrapping or being clamped.
    const Case cases[] = {
        {"42", 42},
        {"  -7 ", -7},
        {"+3", 3},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"1,000", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberParse::Signed(c.text, Culture::Invariant()), c.expected) << c.text;
    EXPECT_EQ(NumberParse::Unsigned("18446744073709551615", Culture::Invariant()), UINT64_MAX);
    EXPECT_EQ(NumberParse::Unsigned("-1", Culture::Invariant()), std::nullopt);
    // Negative zero is in range for an unsigned number, so the minus sign alone is no reason to
    // refuse.
    EXPECT_EQ(NumberParse::Unsigned("-0", Culture::Invariant()), 0u);
}

TEST(NumberParse, FloatingPointReadsTheSeparatorsOfTheCulture) {
    struct Case {
        const char* text;
        const Culture* culture;
        std::optional<double> expected;
    };
    // Group separators are skipped without checking for groups of three, so "1,5" reads as 15 in
    // the invariant culture; two in a row are refused. An exponent needs digits on both sides of
    // the e.
    const Case cases[] = {
        {"1,234.5", &Culture::Invariant(), 1234.5},
        {"1.234,5", &German(), 1234.5},
        {"1\u00A0234,5", &French(), 1234.5},
        {"1.5", &German(), 15},  // a group separator there
        {"1,5", &Culture::Invariant(), 15},
        {"-2e3", &Culture::Invariant(), -2000},
        {"2.5E-1", &Culture::Invariant(), 0.25},
        {".5", &Culture::Invariant(), 0.5},
        {" 7 ", &Culture::Invariant(), 7},
        {"1,,2", &Culture::Invariant(), std::nullopt},
        {"1.2.3", &Culture::Invariant(), std::nullopt},
        {"1e", &Culture::Invariant(), std::nullopt},
        {"e5", &Culture::Invariant(), std::nullopt},
        {"abc", &Culture::Invariant(), std::nullopt},
        {"", &Culture::Invariant(), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberParse::Floating(c.text, *c.culture), c.expected) << c.text;
    // NaN compares unequal even to itself, so it cannot be a row of the table above.
    EXPECT_TRUE(std::isnan(*NumberParse::Floating("NaN", Culture::Invariant())));
    EXPECT_EQ(NumberParse::Floating("-Infinity", Culture::Invariant()), -HUGE_VAL);
}

}  // namespace
