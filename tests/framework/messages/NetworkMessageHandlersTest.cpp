#include "framework/messages/NetworkMessageHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "framework/log/EngineLogger.h"
#include "tests/support/CapturingLogSink.h"

using Vantor::EngineLogger;
using Vantor::LogLevel;
using Vantor::MessageBuffer;
using Vantor::NetworkMessageDelegate;
using Vantor::NetworkMessageHandlers;

namespace {

class NetworkMessageHandlersTest : public testing::Test {
protected:
    NetworkMessageHandlersTest() { EngineLogger::SetLogLevel(LogLevel::Trace); }
    ~NetworkMessageHandlersTest() override { EngineLogger::SetLogLevel(LogLevel::Error); }

    // A handler that notes its tag in calls.
    NetworkMessageDelegate Noting(std::string tag) {
        return [this, tag](MessageBuffer&) { calls.push_back(tag); };
    }
    void Call(const NetworkMessageHandlers& table, std::uint16_t type) {
        MessageBuffer message;
        if (const NetworkMessageDelegate handler = table.GetHandler(type)) handler(message);
    }

    testsupport::CapturingLogSink log;
    NetworkMessageHandlers handlers;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(NetworkMessageHandlersTest, RegisterTracesAndASecondHandlerReplacesTheFirstWithAWarning) {
    handlers.RegisterHandler(51477, Noting("first"), "ReplyStartChat");
    EXPECT_EQ(log.Count("Trace|Vantor.NetworkMessageHandlers|RegisterHandler msgType: 51477 handler ReplyStartChat"), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);

    handlers.RegisterHandler(51477, Noting("second"), "Other");
    EXPECT_EQ(log.Count("Warn|Vantor.NetworkMessageHandlers|Replace replace 51477"), 1u);
    Call(handlers, 51477);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_EQ(handlers.Count(), 1u);
}

TEST_F(NetworkMessageHandlersTest, EmptyHandlerIsAnErrorAndChangesNothing) {
    handlers.RegisterHandler(7, Noting("kept"));
    handlers.RegisterHandler(7, NetworkMessageDelegate{});
    EXPECT_EQ(log.Count("Error|Vantor.NetworkMessageHandlers|Handler is null"), 1u);
    Call(handlers, 7);
    EXPECT_EQ(calls, std::vector<std::string>{"kept"});
}

TEST_F(NetworkMessageHandlersTest, UnregisterRemovesOrWarnsWhenThereIsNothingToRemove) {
    handlers.RegisterHandler(7, Noting("seven"));
    handlers.UnregisterHandler(8);
    EXPECT_EQ(log.Count("Warn|Vantor.NetworkMessageHandlers|Unregistered msgType 8"), 1u);
    EXPECT_TRUE(handlers.GetHandler(7));

    handlers.UnregisterHandler(7);
    EXPECT_EQ(log.Count("Trace|Vantor.NetworkMessageHandlers|UnregisterHandler msgType: 7"), 1u);
    EXPECT_FALSE(handlers.GetHandler(7));
    EXPECT_FALSE(handlers.GetHandler(9));
}

TEST_F(NetworkMessageHandlersTest, ClearLeavesNoHandler) {
    for (const std::uint16_t type : {0, 1, 65535}) handlers.RegisterHandler(type, Noting("any"));
    handlers.ClearHandler();
    for (const std::uint16_t type : {0, 1, 65535}) EXPECT_FALSE(handlers.GetHandler(type)) << type;
    EXPECT_EQ(handlers.Count(), 0u);
}

TEST_F(NetworkMessageHandlersTest, AddHandlersCopiesAndFailsAtTheFirstSharedType) {
    NetworkMessageHandlers account;
    account.RegisterHandler(1, Noting("one"));
    account.RegisterHandler(2, Noting("two"));
    account.RegisterHandler(3, Noting("three"));
    handlers.AddHandlers(account);
    Call(handlers, 2);
    EXPECT_EQ(calls, std::vector<std::string>{"two"});

    NetworkMessageHandlers target;
    target.RegisterHandler(2, Noting("own two"));
    EXPECT_THROW(target.AddHandlers(account), engine::ArgumentError);
    calls.clear();
    for (const std::uint16_t type : {1, 2, 3}) Call(target, type);
    // Entries before the shared type were copied; the shared one and those after were not.
    EXPECT_EQ(calls, (std::vector<std::string>{"one", "own two"}));
}

// The two ways of merging a table over shared types: keep what is there, or replace it (warned).
TEST_F(NetworkMessageHandlersTest, MergingKeepsOrReplacesTheSharedTypes) {
    NetworkMessageHandlers other;
    other.RegisterHandler(1, Noting("other one"));
    other.RegisterHandler(2, Noting("other two"));
    const struct {
        const char* name;
        void (NetworkMessageHandlers::*merge)(const NetworkMessageHandlers&);
        std::vector<std::string> calls;
        std::size_t warnings;
    } cases[] = {
        {"missing only", &NetworkMessageHandlers::AddMissingHandlers, {"other one", "own two", "own three"}, 0},
        {"replace", &NetworkMessageHandlers::ReplaceHandlers, {"other one", "other two", "own three"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkMessageHandlers target;
        target.RegisterHandler(2, Noting("own two"));
        target.RegisterHandler(3, Noting("own three"));
        log.Clear();
        calls.clear();
        (target.*c.merge)(other);
        for (const std::uint16_t type : {1, 2, 3}) Call(target, type);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(target.Count(), 3u);
        EXPECT_EQ(log.Count(engine::LogSeverity::Warning), c.warnings);
    }
}

TEST_F(NetworkMessageHandlersTest, HandlerThatUnregistersItselfRunsToTheEnd) {
    std::string seen;
    handlers.RegisterHandler(5, [&](MessageBuffer& message) {
        handlers.UnregisterHandler(5);
        seen = message.ReadString();
    });
    MessageBuffer message;
    message.WriteString("still here");
    handlers.GetHandler(5)(message);
    EXPECT_EQ(seen, "still here");
    EXPECT_FALSE(handlers.GetHandler(5));
}
