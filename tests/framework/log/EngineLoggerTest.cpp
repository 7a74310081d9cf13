/*
 * These tests check which calls of EngineLogger reach the log, with what severity and in what
 * form. A call passes two checks, the level threshold and the type filter, and only then is its
 * text formatted and handed to the sink that the fixture reads. Both settings are static and so
 * shared by all loggers, while a logger itself carries just its type name. The fixture therefore
 * resets them after each test, and the tests about default behaviour depend on that.
 */
#include "framework/log/EngineLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/CapturingLogSink.h"

namespace {

using engine::LogSeverity;
using Vantor::EngineLogger;
using Vantor::LogLevel;

constexpr EngineLogger serviceLogger{"Vantor.Quillan.LocalServerService"};
constexpr EngineLogger networkLogger{"Vantor.Quillan.NetworkManager"};

class EngineLoggerTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a changed level or filter never leaks into the next
    // test.
    void TearDown() override {
        EngineLogger::SetLogLevel(LogLevel::Error);
        EngineLogger::SetTypeFilter("");
    }

    // One call of each level, lowest first, each with an argument.
    static void LogEveryLevel(const EngineLogger& logger) {
        // The argument of each call equals the number of its level, 0 for Trace up to 5 for Fatal,
        // which ties every captured line to its call.
        logger.Trace("t {0}", 0);
        logger.Debug("d {0}", 1);
        logger.Info("i {0}", 2);
        logger.Warn("w {0}", 3);
        logger.Error("e {0}", 4);
        logger.Fatal("f {0}", 5);
    }

    // Created anew for each test, so it starts without lines from an earlier one.
    testsupport::CapturingLogSink capture;
};

// With the default threshold Error the warning is dropped, which leaves one line made of level,
// type and text with bars between them.
TEST_F(EngineLoggerTest, ErrorLineOfTheDefaultsCarriesLevelTypeAndFilledText) {
    serviceLogger.Warn("Invalid currency type {0}", 7);
    serviceLogger.Error("Invalid currency type {0}", 7);

    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].severity, LogSeverity::Error);
    EXPECT_EQ(lines[0].text, "Error|Vantor.Quillan.LocalServerService|Invalid currency type 7");
}

TEST_F(EngineLoggerTest, ThresholdKeepsItsLevelAndAboveWithTheirSeverities) {
    struct Written {
        LogSeverity severity;
        const char* text;
    };
    // Ordered by level, so that the index of an entry is the number of its level. The six levels
    // share three severities: the lowest three are messages, and Fatal counts as an error.
    const Written all[] = {
        {LogSeverity::Message, "Trace|Vantor.Quillan.NetworkManager|t 0"},
        {LogSeverity::Message, "Debug|Vantor.Quillan.NetworkManager|d 1"},
        {LogSeverity::Message, "Info|Vantor.Quillan.NetworkManager|i 2"},
        {LogSeverity::Warning, "Warn|Vantor.Quillan.NetworkManager|w 3"},
        {LogSeverity::Error, "Error|Vantor.Quillan.NetworkManager|e 4"},
        {LogSeverity::Error, "Fatal|Vantor.Quillan.NetworkManager|f 5"},
    };
    for (int threshold = 0; threshold <= 5; ++threshold) {
        EngineLogger::SetLogLevel(static_cast<LogLevel>(threshold));
        // Drops the lines of the round before, which would otherwise add to the count.
        capture.Clear();
        LogEveryLevel(networkLogger);

        const auto lines = capture.Lines();
        // A threshold of n leaves 6 - n lines, beginning with entry n: at 4 these are the Error
        // and Fatal lines, entries 4 and 5. It's an assertion because more lines than expected
        // would make the loop below read past the end of the table.
        ASSERT_EQ(lines.size(), static_cast<size_t>(6 - threshold)) << "threshold " << threshold;
        for (size_t i = 0; i < lines.size(); ++i) {
            const Written& expected = all[static_cast<size_t>(threshold) + i];
            EXPECT_EQ(lines[i].text, expected.text);
            EXPECT_EQ(lines[i].severity, expected.severity) << expected.text;
        }
    }
}

TEST_F(EngineLoggerTest, TypeFilterSilencesEveryOtherTypeAtEveryLevel) {
    EngineLogger::SetLogLevel(LogLevel::Trace);
    // The filter matches a part of the type name: "Network" is found in
    // Vantor.Quillan.NetworkManager but not in Vantor.Quillan.LocalServerService.
    EngineLogger::SetTypeFilter("Network");

    LogEveryLevel(serviceLogger);
    // The exception form has to pass the filter as well.
    serviceLogger.Error(std::runtime_error("boom"));
    EXPECT_TRUE(capture.Lines().empty());

    LogEveryLevel(networkLogger);
    EXPECT_EQ(capture.Lines().size(), 6u);

    // The match is case-sensitive.
    EngineLogger::SetTypeFilter("network");
    capture.Clear();
    LogEveryLevel(networkLogger);
    EXPECT_TRUE(capture.Lines().empty());
}

// Three calls give two lines, since the last Error falls below the threshold Fatal. Exceptions are
// written without level and type, and Error and Fatal share one severity.
TEST_F(EngineLoggerTest, ExceptionFormsWriteTheBareTextAfterTheSameChecks) {
    const std::runtime_error error("save file truncated");
    serviceLogger.Error(error);
    serviceLogger.Fatal(error);
    EngineLogger::SetLogLevel(LogLevel::Fatal);
    serviceLogger.Error(error);

    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.severity, LogSeverity::Exception);
        EXPECT_EQ(line.text, "save file truncated");
    }
}

TEST_F(EngineLoggerTest, FormatWithStrayBracesIsWrittenRawAndNeverThrows) {
    struct Case {
        const char* format;
        const char* written;
    };
    // A format that can't be parsed is written unchanged, even its valid placeholders: "{0} left
    // {" keeps its {0} although an argument is there. In a well-formed one, {{ and }} become
    // single braces.
    const Case cases[] = {
        // Outside text passed as the format: every character survives, the doubled ones too.
        {R"(reply {"code":{"id":1}})", R"(Error|T|reply {"code":{"id":1}})"},
        {"50% }", "Error|T|50% }"},
        {"{0} left {", "Error|T|{0} left {"},
        {"{0:{1}}", "Error|T|{0:{1}}"},
        // Well-formed ones are formatted; a missing argument stays as it stands.
        {"{{0}} is {0}", "Error|T|{0} is 9"},
        {"{0} of {1}", "Error|T|9 of {1}"},
    };
    // A short type name keeps the expected lines readable.
    const EngineLogger logger{"T"};
    for (const Case& c : cases) {
        // Some cases write more than one line, so old ones must go before the last line is looked
        // at.
        capture.Clear();
        EXPECT_NO_THROW(logger.Error(c.format, 9));
        const auto lines = capture.Lines();
        ASSERT_FALSE(lines.empty()) << c.format;
        // Last: a missing argument makes the formatter warn first.
        EXPECT_EQ(lines.back().text, c.written);
        EXPECT_EQ(lines.back().severity, LogSeverity::Error);
    }
}

TEST_F(EngineLoggerTest, TextWithBracesIsSafeAsAnArgument) {
    // Braces inside an argument are copied as they are; only the format itself is searched for
    // placeholders. Outside text therefore belongs in an argument.
    serviceLogger.Error("Bad reply: {0}", R"({"code":{"id":1}})");
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, R"(Error|Vantor.Quillan.LocalServerService|Bad reply: {"code":{"id":1}})");
}

// The argument below would fail the test if it were formatted: below the threshold nothing is.
struct Tripwire final : engine::IFormattable {
    // Reached only if a logger formats the argument, so a dropped call that still did the work
    // would be noticed.
    bool FormatTo(std::string&, std::string_view, const engine::Culture&) const override {
        ADD_FAILURE() << "a call below the threshold formatted its argument";
        return true;
    }
};

// Tests both checks in turn: Info is dropped by the default threshold, then Fatal by the filter
// although the level is at its lowest.
TEST_F(EngineLoggerTest, CallBelowTheThresholdFormatsNothing) {
    const Tripwire tripwire;
    serviceLogger.Info("{0}", tripwire);
    EngineLogger::SetLogLevel(LogLevel::Trace);
    EngineLogger::SetTypeFilter("Network");
    serviceLogger.Fatal("{0}", tripwire);
    // IsEnabled takes the filter into account as well as the level, so even Fatal is off for this
    // type.
    EXPECT_FALSE(serviceLogger.IsEnabled(LogLevel::Fatal));
    EXPECT_TRUE(networkLogger.IsEnabled(LogLevel::Trace));
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
