// The network core over real UDP on 127.0.0.1, against a server thread of the test's own. These
// tests run a socket thread: they belong to the threaded suite.
#include "services/network/UdpTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "framework/messages/MessageCodec.h"
#include "framework/log/EngineLogger.h"
#include "services/network/NetworkCore.h"
#include "tests/services/network/UdpTestServer.h"
#include "tests/support/CapturingLogSink.h"

using Vantor::EngineLogger;
using Vantor::LogLevel;
using Vantor::MessageBuffer;
using Vantor::MessageCodec;
using Vantor::Quillan::NetClient;
using Vantor::Quillan::NetConnectionStatus;
using Vantor::Quillan::NetDeliveryMethod;
using Vantor::Quillan::NetSendResult;
using Vantor::Quillan::NetworkCore;
using testsupport::UdpTestServer;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint16_t kChat = 51477;
constexpr std::uint16_t kPush = 10033;

class UdpTransportTest : public testing::Test {
protected:
    UdpTransportTest() { EngineLogger::SetLogLevel(LogLevel::Debug); }
    ~UdpTransportTest() override {
        core.Shutdown();
        EngineLogger::SetLogLevel(LogLevel::Error);
    }

    // Pumps the core as the frame loop would until the condition holds.
    bool PumpUntil(const std::function<bool()>& condition) {
        const auto until = std::chrono::steady_clock::now() + UdpTestServer::kTimeout;
        while (std::chrono::steady_clock::now() < until) {
            core.GetMessage();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    NetConnectionStatus Status() const { return core.Client()->ConnectionStatus(); }

    void Connect(const UdpTestServer& server) {
        ASSERT_NE(server.Port(), 0);
        core.Init("127.0.0.1", server.Port());
        core.Start();
        core.Connect();
        ASSERT_TRUE(PumpUntil([this] { return Status() == NetConnectionStatus::Connected; }));
    }

    Bytes Encoded(std::uint16_t type, const std::string& text) {
        MessageBuffer message;
        message.WriteU16(type);
        message.WriteString(text);
        codec.EncodeMessage(message);
        return {message.Bytes().begin(), message.Bytes().end()};
    }

    testsupport::CapturingLogSink log;
    NetworkCore core;
    MessageCodec codec;
};

}  // namespace

TEST_F(UdpTransportTest, MessageOverLoopbackReachesExactlyOneHandlerAndRequestsGoOut) {
    UdpTestServer server(NetworkCore::NetworkID);
    Connect(server);
    ASSERT_TRUE(server.WaitConnected());

    std::vector<std::string> calls;
    core.Handlers().RegisterHandler(kChat, [&](MessageBuffer& m) { calls.push_back("chat " + m.ReadString()); });
    core.Handlers().RegisterHandler(kPush, [&](MessageBuffer& m) { calls.push_back("push " + m.ReadString()); });
    server.Send(Encoded(kChat, "over the wire"));
    ASSERT_TRUE(PumpUntil([&] { return !calls.empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    core.GetMessage();
    EXPECT_EQ(calls, std::vector<std::string>{"chat over the wire"});

    auto request = core.Client()->CreateMessage();
    request->WriteU16(21199);
    request->WriteI32(4);
    MessageCodec clientCodec;
    clientCodec.EncodeMessage(*request);
    EXPECT_EQ(core.Client()->SendMessage(std::move(request), NetDeliveryMethod::ReliableOrdered), NetSendResult::Queued);
    const auto received = server.WaitReceived();
    ASSERT_TRUE(received);
    MessageBuffer arrived;
    arrived.Assign(*received);
    codec.DecodeMessage(arrived);
    EXPECT_EQ(arrived.ReadU16(), 21199);
    EXPECT_EQ(arrived.ReadI32(), 4);

    core.Shutdown();
    EXPECT_TRUE(server.WaitDisconnected());
    EXPECT_EQ(Status(), NetConnectionStatus::Disconnected);
    core.GetMessage();
    EXPECT_EQ(log.Count("StatusChanged Disconnected: Client Shutdown"), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
}

TEST_F(UdpTransportTest, ConnectingToAnIPv6AddressFailsClearly) {
    core.Init("::1", 9050);
    EXPECT_TRUE(core.Configuration().enableIPv6);
    core.Start();
    core.Connect();
    EXPECT_EQ(log.Count("Error|Vantor.Quillan.NetworkCore|Can not connect to [::1]:9050: the network library of this "
                        "build speaks IPv4 only"),
              1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    core.GetMessage();
    EXPECT_EQ(Status(), NetConnectionStatus::None);
}

TEST_F(UdpTransportTest, ServerOfAnotherApplicationRefusesTheClient) {
    UdpTestServer server("Elsewhere");
    ASSERT_NE(server.Port(), 0);
    core.Init("127.0.0.1", server.Port());
    core.Start();
    core.Connect();
    EXPECT_TRUE(PumpUntil([this] { return Status() == NetConnectionStatus::Disconnected; }));
}

TEST_F(UdpTransportTest, ShutDownClientStartsAndConnectsAgain) {
    UdpTestServer server(NetworkCore::NetworkID);
    Connect(server);
    core.Shutdown();
    ASSERT_TRUE(server.WaitDisconnected());
    EXPECT_FALSE(core.Client()->IsRunning());

    core.Start();
    core.Connect();
    EXPECT_TRUE(PumpUntil([this] { return Status() == NetConnectionStatus::Connected; }));
    std::vector<std::string> calls;
    core.Handlers().RegisterHandler(kPush, [&](MessageBuffer& m) { calls.push_back(m.ReadString()); });
    server.Send(Encoded(kPush, "again"));
    EXPECT_TRUE(PumpUntil([&] { return !calls.empty(); }));
    core.Shutdown();  // while the server is there to confirm it
}

TEST_F(UdpTransportTest, SecondInitStopsTheOldSocketThread) {
    UdpTestServer server(NetworkCore::NetworkID);
    Connect(server);
    const std::shared_ptr<NetClient> first = core.Client();
    core.Init();
    EXPECT_FALSE(first->IsRunning());
    EXPECT_EQ(first->ConnectionStatus(), NetConnectionStatus::Disconnected);
    EXPECT_TRUE(server.WaitDisconnected());
}
