/*
 * Checks that one time-out object has at most one wait running: a new Start replaces the old wait,
 * and Stop ends it without its action. Time passes only through the 0.1 s frames the test runs.
 */
#include "services/startup/NetworkTimeout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Runtime.h"
#include "services/startup/TimeService.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScopedLogLevel.h"

namespace {

using Vantor::Quillan::NetworkTimeout;
using Vantor::Quillan::TimeService;

TEST(NetworkTimeoutTest, ANewTimeOutCancelsTheRunningOneAndAStoppedOneNeverFires) {
    const testsupport::ScopedLogLevel info(Vantor::LogLevel::Info);
    const testsupport::CapturingLogSink log;
    engine::Runtime runtime{2};
    runtime.CreateObject("Time").Attach<TimeService>();
    NetworkTimeout timeout("Vantor.Quillan.Test");
    std::vector<std::string> fired;
    const auto run = [&runtime](int frames) {
        for (int i = 0; i < frames; ++i) runtime.RunFrame(0.1);
    };

    timeout.Start([&] { fired.push_back("first"); }, 1);
    run(5);
    // Half a second in, this moves the end from 1 s to 1.5 s. The 20 frames that follow pass both,
    // so a first wait still alive would show in the list.
    timeout.Start([&] { fired.push_back("second"); }, 1);
    EXPECT_EQ(log.Count("Task is already started"), 1u);
    run(20);
    EXPECT_EQ(fired, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(timeout.IsRunning());

    // A time-out may start the next one from its own action.
    timeout.Start([&] { timeout.Start([&] { fired.push_back("chained"); }, 1); }, 1);
    // The two waits follow each other and need 2 s together; 25 frames leave half a second to
    // spare.
    run(25);
    EXPECT_EQ(fired.back(), "chained");

    timeout.Start([&] { fired.push_back("stopped"); }, 1);
    timeout.Stop();
    run(20);
    EXPECT_EQ(fired.back(), "chained");
    EXPECT_EQ(log.Count("StopTimeout"), 1u);
}

}  // namespace
