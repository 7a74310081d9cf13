#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include "tests/support/CapturingLogSink.h"

TEST(Log, CapturingSinkSeesLinesAndRestoresPrevious) {
    {
        testsupport::CapturingLogSink capture;
        engine::Log::Warning("disk is slow");
        engine::Log::Error("disk failed");
        ASSERT_EQ(capture.Lines().size(), 2u);
        EXPECT_EQ(capture.Count(engine::LogSeverity::Warning), 1u);
        EXPECT_EQ(capture.Count("failed"), 1u);
        {
            testsupport::CapturingLogSink inner;
            engine::Log::Message("inner only");
            EXPECT_EQ(inner.Lines().size(), 1u);
        }
        engine::Log::Message("outer again");
        EXPECT_EQ(capture.Count("outer again"), 1u);
        EXPECT_EQ(capture.Count("inner only"), 0u);
    }
}

TEST(Log, LinesBelowTheLowestSeverityAreDropped) {
    testsupport::CapturingLogSink capture;
    ASSERT_EQ(engine::Log::LowestSeverity(), engine::LogSeverity::Message) << "every line passes by default";
    engine::Log::SetLowestSeverity(engine::LogSeverity::Error);
    engine::Log::Message("first run, nothing wrong");
    engine::Log::Warning("a file was replaced");
    engine::Log::Error("disk failed");
    engine::Log::Write(engine::LogSeverity::Exception, "a callback threw");
    engine::Log::SetLowestSeverity(engine::LogSeverity::Message);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Count("disk failed"), 1u);
    EXPECT_EQ(capture.Count("threw"), 1u);
}
