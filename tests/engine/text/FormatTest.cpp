/*
 * Pins down the exact text produced from format strings such as "{0,5:00}": default forms, numeric
 * formats, alignment, brace escapes, cultures and types that plug themselves in. Most
 * single-argument tables go through ExpectAll, which formats with the invariant culture and also
 * requires that nothing is logged. Malformed text, missing arguments and unknown specifiers are
 * expected to yield fallback text plus a log entry, so the tests check both the output and the
 * log.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/text/NumberFormat.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using engine::Format;
using engine::FormatArg;

struct Case {
    const char* format;
    FormatArg arg;
    const char* expected;
};

// Passes the argument as a span of length one that points into c, so {0} is the only placeholder
// that can be filled.
std::string FormatOne(const Case& c, const engine::Culture& culture = engine::Culture::Invariant()) {
    std::string out;
    engine::AppendFormat(out, culture, c.format, std::span<const FormatArg>(&c.arg, 1));
    return out;
}

// One sink spans the whole table, so a single stray log line fails the test even when every text
// matches.
void ExpectAll(const std::vector<Case>& cases) {
    testsupport::CapturingLogSink capture;
    for (const Case& c : cases) EXPECT_EQ(FormatOne(c), c.expected) << c.format;
    EXPECT_EQ(capture.Lines().size(), 0u) << "a well-formed case logged";
}

TEST(Format, DefaultFormsOfEachArgumentType) {
    // Large and small values switch to exponents: 0.0001 is still written out, 0.00001 becomes
    // 1E-05. Limiting the digits hides binary noise, so 0.1 + 0.2 gives 0.3, and 123456789.0f is
    // rounded to 1.234568E+08. Negative zero loses its sign, and a colon with nothing after it
    // counts as no format.
    ExpectAll({
        {"{0}", 42, "42"},
        {"{0}", -7, "-7"},
        {"{0}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {"{0}", std::numeric_limits<uint64_t>::max(), "18446744073709551615"},
        // float keeps 7 significant digits, double 15; no trailing ".0"
        {"{0}", 2.0f, "2"},
        {"{0}", 0.5f, "0.5"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1.0f / 3.0f, "0.3333333"},
        {"{0}", 123456789.0f, "1.234568E+08"},
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0}", 1e15, "1E+15"},
        {"{0}", 0.0001, "0.0001"},
        {"{0}", 0.00001, "1E-05"},
        {"{0}", -0.0, "0"},
        {"{0}", std::nan(""), "NaN"},
        {"{0}", -std::numeric_limits<double>::infinity(), "-Infinity"},
        {"{0}", true, "True"},
        {"{0}", false, "False"},
        {"{0}", 'c', "c"},
        {"{0}", "text", "text"},
        {"{0}", std::string("owned"), "owned"},
        {"{0}", nullptr, ""},
        {"{0}", static_cast<const char*>(nullptr), ""},
        {"{0:}", 3, "3"},
    });
}

// Halves round away from zero, so 2.5 under F0 gives 3. Rounding follows the decimal digits as
// written rather than the stored binary value: 2.675 is held slightly below that number, yet F2
// gives 2.68. A result that rounds to zero drops its minus sign, as -0.001 under F2 does.
TEST(Format, NumericFormats) {
    // X takes its width from the argument's type: -1 gives FF as int8_t, FFFFFFFF as int and
    // sixteen Fs as int64_t. D2 and 00 count digits without the sign, so -5 becomes -05. A #
    // writes a digit only where one is needed, so 0.5 under #.## gives .5. Text in quotes, or a
    // character after a backslash, is copied literally.
    ExpectAll({
        {"{0:00}", 5, "05"},
        {"{0:00}", 123, "123"},
        {"{0:00}", -5, "-05"},
        {"{0:00}", 7.6, "08"},
        {"{0:#00}", 3, "03"},
        {"{0:D2}", 5, "05"},
        {"{0:D2}", -5, "-05"},
        {"{0:D2}", 123, "123"},
        {"{0:X8}", 255, "000000FF"},
        {"{0:X8}", 0xDEADBEEFu, "DEADBEEF"},
        {"{0:X8}", -1, "FFFFFFFF"},
        {"{0:X}", int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        {"{0:X2}", int8_t{-1}, "FF"},
        {"{0:x}", 255, "ff"},
        {"{0:N0}", 12345, "12,345"},
        {"{0:N0}", 999, "999"},
        {"{0:N0}", -1234, "-1,234"},
        {"{0:N0}", 1234567.5, "1,234,568"},
        {"{0:N0}", 0.5, "1"},
        {"{0:N0}", -0.4, "0"},
        {"{0:N}", 1234.5, "1,234.50"},
        {"{0:F2}", 3.14159, "3.14"},
        {"{0:F2}", 2.675, "2.68"},
        {"{0:F2}", 1.005, "1.01"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F1}", 9.96, "10.0"},
        {"{0:F2}", 5, "5.00"},
        {"{0:F}", 1.0, "1.00"},
        {"{0:F2}", -0.001, "0.00"},
        {"{0:F3}", 0.1f, "0.100"},
        {"{0:G3}", 1234.5, "1.23E+03"},
        {"{0:G2}", 12345, "1.2E+04"},
        {"{0:g3}", 0.000012345, "1.23e-05"},
        {"{0:#,##0}", 1234567, "1,234,567"},
        {"{0:#,##0}", 12, "12"},
        {"{0:0.00}", 1.5, "1.50"},
        {"{0:0.##}", 2.0, "2"},
        {"{0:0.##}", 2.345, "2.35"},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:#}", 0, ""},
        {"{0:.00}", 12.5, "12.50"},
        {"{0:[00]}", 7, "[07]"},
        {"{0:0'%'}", 50, "50%"},
        {"{0:0\\#}", 4, "4#"},
    });
}

// A positive width pads on the left and a negative one on the right; it is a minimum, so 12345 in
// width 2 is not cut. Width counts characters, not bytes: the two Chinese characters take six
// bytes in UTF-8 but still get two spaces in width 4. Spaces around the width are allowed.
TEST(Format, Alignment) {
    ExpectAll({
        {"{0,5}", 42, "   42"},
        {"{0,-5}|", 42, "42   |"},
        {"{0,5:00}", 7, "   07"},
        {"{0, -4 :X}", 255, "FF  "},
        {"{0,2}", 12345, "12345"},
        {"{0,4}", "汉字", "  汉字"},
        {"{0,3}", nullptr, "   "},
    });
}

TEST(Format, BracesAndSeveralArguments) {
    testsupport::CapturingLogSink capture;
    EXPECT_EQ(Format("{{0}}"), "{0}");
    // Braces pair up from the left: the first two are an escaped brace, the third opens the
    // placeholder, its closing brace ends it, and the last two are an escape again.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("a}}b{{c"), "a}b{c");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 5, 3, 9), "05:03:09");
    EXPECT_EQ(Format("{0}年{1}月{2}日", 2024, 3, 5), "2024年3月5日");
    EXPECT_EQ(Format("<color=white>{0:}</color>/{1}", 3.0f, 10), "<color=white>3</color>/10");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
    EXPECT_EQ(capture.Lines().size(), 0u);
}

TEST(Format, MalformedTextIsWrittenAsItStandsAndLoggedOncePerCall) {
    struct Malformed {
        const char* format;
        const char* expected;
    };
    // Only the broken part stays literal. In "{0:{1}}" the opening "{0:" is copied as text, {1} is
    // then filled with b, and the last brace is left over, giving "{0:b}".
    const Malformed cases[] = {
        {"a { b", "a { b"},
        {"a } b", "a } b"},
        {"{x}", "{x}"},
        {"{0", "{0"},
        {"{-1}", "{-1}"},
        {"{0,}", "{0,}"},
        {"{0:{1}}", "{0:b}"},
        {"{99999999}", "{99999999}"},
        {"}{", "}{"},
        {"{", "{"},
    };
    for (const Malformed& c : cases) {
        testsupport::CapturingLogSink capture;
        EXPECT_EQ(Format(c.format, "a", "b"), c.expected) << c.format;
        // The count is per call, not per fault: "}{" has two stray braces and still gives one
        // warning.
        EXPECT_EQ(capture.Count(engine::LogSeverity::Warning), 1u) << c.format;
        EXPECT_FALSE(engine::IsWellFormedFormat(c.format)) << c.format;
    }
}

TEST(Format, WellFormedMeansOnlyPlaceholdersAndEscapes) {
    // The check sees only the text and no arguments, so {5} and {12} pass; whether such an
    // argument exists shows up only when formatting.
    for (const char* format : {"", "plain", "{0}", "{{0}}", "{{{0}}}", "a}}b{{c", "{0,-3:00} {12}", "{5}"})
        EXPECT_TRUE(engine::IsWellFormedFormat(format)) << format;
    for (const char* format : {"{\"a\":1}", "{{0}", "100% }", "{0}}", "{0:{1}}"})
        EXPECT_FALSE(engine::IsWellFormedFormat(format)) << format;
}

TEST(Format, MissingArgumentIsWrittenAsItStandsAndLoggedOnce) {
    testsupport::CapturingLogSink capture;
    // A placeholder without an argument keeps its width and format in the output. Two are missing
    // here, yet a single log line covers both and quotes the whole format string.
    EXPECT_EQ(Format("{0} and {1} and {2,3:00}", "x"), "x and {1} and {2,3:00}");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Count("missing argument"), 1u);
    EXPECT_EQ(capture.Count("{0} and {1} and {2,3:00}"), 1u);
}

TEST(Format, FormatTheArgumentDoesNotKnowWritesItsDefaultForm) {
    // These specifiers are either unknown or meant for integers: X and D2 cannot apply to 1.5 or
    // 2.5f. The value is still written, so the reader loses only the styling.
    const Case cases[] = {
        {"{0:Q}", 5, "5"},
        {"{0:X}", 1.5, "1.5"},
        {"{0:D2}", 2.5f, "2.5"},
    };
    for (const Case& c : cases) {
        testsupport::CapturingLogSink capture;
        EXPECT_EQ(FormatOne(c), c.expected) << c.format;
        EXPECT_EQ(capture.Count("unknown format specifier"), 1u) << c.format;
    }
}

TEST(Format, CultureSuppliesSeparatorsAndNames) {
    // A culture is data: a new one needs no change to the formatter.
    engine::Culture german = engine::Culture::Invariant();
    german.name = "de-DE";
    german.decimalSeparator = ",";
    german.groupSeparator = ".";
    german.dateSeparator = ".";
    // The slashes stand for the culture's date separator and are not literal, so this pattern
    // gives 05.03.2024 with the dot set above.
    german.shortDatePattern = "dd/MM/yyyy";
    // Month names are indexed from zero, so index 2 is March.
    german.monthNames[2] = "März";
    const engine::DateTime date(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(Format(german, "{0:N0}", 12345), "12.345");
    EXPECT_EQ(Format(german, "{0:N2}", -1234.5), "-1.234,50");
    EXPECT_EQ(Format(german, "{0:#,##0.0}", 1234.56), "1.234,6");
    EXPECT_EQ(Format(german, "{0}", 0.5f), "0,5");
    EXPECT_EQ(Format(german, "{0:d}", date), "05.03.2024");
    // A lone d selects the short date pattern, but within a longer format it means the day number
    // without a leading zero, hence 5 and not 05.
    EXPECT_EQ(Format(german, "{0:d. MMMM}", date), "5. März");
    EXPECT_EQ(Format(german, "{0:g}", engine::TimeSpan::FromSeconds(1.5)), "0:00:01,5");
    // german is a copy, so the changes made to it do not reach a call that names no culture.
    EXPECT_EQ(Format("{0:N0}", 12345), "12,345");
}

TEST(Format, TheShippedCulturesWriteNumbersAndDatesTheirWay) {
    struct Case {
        const char* culture;
        const char* number;  // {0:N2} of -1234.5
        const char* shortDate;
        const char* longDate;
        const char* shortTime;  // 14:07
    };
    const Case cases[] = {
        {"zh-CN", "-1,234.50", "2024/3/5", "2024年3月5日", "14:07"},
        {"zh-TW", "-1,234.50", "2024/3/5", "2024年3月5日", "下午 02:07"},
        {"ja-JP", "-1,234.50", "2024/03/05", "2024年3月5日", "14:07"},
        {"en-US", "-1,234.50", "3/5/2024", "Tuesday, March 5, 2024", "2:07 PM"},
        {"fr-FR", "-1\u00A0234,50", "05/03/2024", "mardi 5 mars 2024", "14:07"},
        {"de-DE", "-1.234,50", "05.03.2024", "Dienstag, 5. März 2024", "14:07"},
        {"es-ES", "-1.234,50", "05/03/2024", "martes, 5 de marzo de 2024", "14:07"},
        {"pt-PT", "-1\u00A0234,50", "05/03/2024", "terça-feira, 5 de março de 2024", "14:07"},
    };
    // The single-digit day and month show which cultures pad with a zero, and an afternoon hour
    // separates 12-hour from 24-hour clocks.
    const engine::DateTime date(2024, 3, 5, 14, 7, 9);
    for (const Case& c : cases) {
        const engine::Culture* culture = engine::Culture::Find(c.culture);
        ASSERT_NE(culture, nullptr) << c.culture;
        EXPECT_EQ(culture->name, c.culture);
        EXPECT_EQ(Format(*culture, "{0:N2}", -1234.5), c.number) << c.culture;
        EXPECT_EQ(Format(*culture, "{0:d}", date), c.shortDate) << c.culture;
        EXPECT_EQ(Format(*culture, "{0:D}", date), c.longDate) << c.culture;
        EXPECT_EQ(Format(*culture, "{0:t}", date), c.shortTime) << c.culture;
    }
    EXPECT_EQ(engine::Culture::Find(""), &engine::Culture::Invariant());
    // An unknown name gives null instead of quietly falling back to another culture, so callers
    // have to check.
    EXPECT_EQ(engine::Culture::Find("xx-XX"), nullptr);
}

// A type that writes itself, forwarding the placeholder's format to its parts.
struct Point : engine::IFormattable {
    double x = 0, y = 0;
    bool FormatTo(std::string& out, std::string_view spec, const engine::Culture& culture) const override {
        out.push_back('(');
        bool understood = engine::NumberFormat::AppendFloating(out, x, false, spec, culture);
        out.append(", ");
        // The &= has no short circuit, so y is written even when the format was not understood for
        // x and the text always has both parts. The result tells the caller whether the format
        // applied.
        understood &= engine::NumberFormat::AppendFloating(out, y, false, spec, culture);
        out.push_back(')');
        return understood;
    }
};

// A type that joins through ToFormatArg, the way the engine's Value does.
struct Coins {
    int64_t amount;
};
// Kept in the same namespace as Coins, where argument-dependent lookup can find it. From there the
// amount is formatted like any int64_t, so N0 groups its digits.
FormatArg ToFormatArg(const Coins& coins) { return coins.amount; }

TEST(Format, ExtensionTypes) {
    Point point;
    point.x = 1.5;
    point.y = -2;
    EXPECT_EQ(Format("{0}", point), "(1.5, -2)");
    EXPECT_EQ(Format("{0:F1}", point), "(1.5, -2.0)");
    EXPECT_EQ(Format("{0:N0} coins", Coins{1500000}), "1,500,000 coins");
    static_assert(!engine::FormatArgument<int*>, "pointers must not print as bool");
    enum class Color { Red };
    static_assert(!engine::FormatArgument<Color>, "enumerations print their names, not numbers");
}

// Existing text in the buffer is kept, so a caller that reuses one for a new line has to clear it
// first.
TEST(Format, AppendsToAReusedBuffer) {
    std::string line = "> ";
    engine::AppendFormat(line, engine::Culture::Invariant(), "{0}/{1}", 3, 4);
    EXPECT_EQ(line, "> 3/4");
}

}  // namespace
