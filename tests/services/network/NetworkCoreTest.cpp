#include "services/network/NetworkCore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/documents/DocumentBuffers.h"
#include "engine/core/Error.h"
#include "framework/messages/MessageCodec.h"
#include "framework/log/EngineLogger.h"
#include "services/network/MemoryTransport.h"
#include "tests/support/CapturingLogSink.h"

using Vantor::EngineLogger;
using Vantor::LogLevel;
using Vantor::MessageBuffer;
using Vantor::MessageCodec;
using Vantor::Quillan::MemoryTransport;
using Vantor::Quillan::NetBufferPool;
using Vantor::Quillan::NetClient;
using Vantor::Quillan::NetConnectionStatus;
using Vantor::Quillan::NetDeliveryMethod;
using Vantor::Quillan::NetIncomingMessageType;
using Vantor::Quillan::NetPeerConfiguration;
using Vantor::Quillan::NetSendResult;
using Vantor::Quillan::NetworkCore;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Writer = std::function<void(MessageBuffer&)>;

constexpr std::uint16_t kChat = 51477;
constexpr std::uint16_t kPush = 10033;

// The core over an in-memory pair; each Init makes a new pair whose other end, started, plays
// the server.
class NetworkCoreTest : public testing::Test {
protected:
    NetworkCoreTest() {
        EngineLogger::SetLogLevel(LogLevel::Trace);
        core.SetTransportFactory([this](const NetPeerConfiguration& configuration) {
            auto [ours, theirs] = MemoryTransport::CreatePair();
            servers.push_back(std::make_unique<NetClient>(configuration, std::move(theirs), pool));
            servers.back()->Start();
            return std::move(ours);
        });
        core.Initialized().Subscribe([this] { ++initialized; });
    }
    ~NetworkCoreTest() override {
        EngineLogger::SetLogLevel(LogLevel::Error);
        MessageCodec::SetPublicKey(MessageCodec::DefaultPublicKey);
        Vantor::Quillan::DocumentBuffers::Install(nullptr);
    }

    NetClient& Server() { return *servers.back(); }

    void Connect() {
        core.Init("10.0.0.5", 9050);
        core.Start();
        core.Connect();
        core.GetMessage();
        ASSERT_EQ(core.Client()->ConnectionStatus(), NetConnectionStatus::Connected);
    }

    // A message as the server sends it: the type, what write adds, through the server's codec.
    void Send(std::uint16_t type, const Writer& write = {}) {
        auto message = Server().CreateMessage();
        message->WriteU16(type);
        if (write) write(*message);
        serverCodec.EncodeMessage(*message);
        ASSERT_EQ(Server().SendMessage(std::move(message), NetDeliveryMethod::ReliableOrdered), NetSendResult::Queued);
    }
    void SendRaw(const Bytes& bytes) {
        auto message = Server().CreateMessage();
        message->Assign(bytes);
        ASSERT_EQ(Server().SendMessage(std::move(message), NetDeliveryMethod::ReliableOrdered), NetSendResult::Queued);
    }
    Bytes Encoded(std::uint16_t type, const Writer& write, MessageCodec& codec) {
        MessageBuffer message;
        message.WriteU16(type);
        if (write) write(message);
        codec.EncodeMessage(message);
        return {message.Bytes().begin(), message.Bytes().end()};
    }

    // Handlers for kChat (a text and a number) and kPush that note what they read.
    void RegisterBoth() {
        core.Handlers().RegisterHandler(kChat, [this](MessageBuffer& m) {
            const std::string text = m.ReadString();
            calls.push_back("chat " + text + " " + std::to_string(m.ReadI32()));
        });
        core.Handlers().RegisterHandler(kPush, [this](MessageBuffer& m) {
            calls.push_back("push " + std::to_string(m.RemainingBits()));
        });
    }
    static void ChatArguments(MessageBuffer& m) {
        m.WriteString("hello");
        m.WriteI32(42);
    }

    testsupport::CapturingLogSink log;
    std::shared_ptr<NetBufferPool> pool = std::make_shared<NetBufferPool>();
    NetworkCore core;
    std::vector<std::unique_ptr<NetClient>> servers;
    MessageCodec serverCodec;
    int initialized = 0;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(NetworkCoreTest, DataMessageReachesExactlyTheHandlerOfItsType) {
    Connect();
    RegisterBoth();
    Send(kChat, ChatArguments);
    core.GetMessage();
    EXPECT_EQ(calls, std::vector<std::string>{"chat hello 42"});

    // The handler gets the read position right after the type: a bare push has nothing left.
    Send(kPush);
    Send(kChat, ChatArguments);
    core.GetMessage();
    EXPECT_EQ(calls, (std::vector<std::string>{"chat hello 42", "push 0", "chat hello 42"}));
    core.GetMessage();
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
}

TEST_F(NetworkCoreTest, TypeWithoutHandlerGivesOneWarningAndThePumpGoesOn) {
    Connect();
    RegisterBoth();
    Send(4242, [](MessageBuffer& m) { m.WriteU32(7); });
    Send(kPush);
    core.GetMessage();
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);
    EXPECT_EQ(log.Count("Warn|Vantor.Quillan.NetworkCore|Unhandled data message, type: 4242 size: 6 bytes"), 1u);
    EXPECT_EQ(calls, std::vector<std::string>{"push 0"});
}

TEST_F(NetworkCoreTest, UnreadableDataIsDroppedWithAWarningAndTheNextMessageStillArrives) {
    MessageCodec otherKey;
    otherKey.SetEncryptionKey("Othertea");
    std::mt19937 random(11);
    Bytes garbage(64);
    for (auto& b : garbage) b = static_cast<std::uint8_t>(random());
    garbage.back() = 2;  // claims encryption
    Bytes truncated = Encoded(kChat, ChatArguments, serverCodec);
    truncated.erase(truncated.begin() + 3);

    struct Case {
        const char* what;
        Bytes wire;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"control byte only", {0x00}},
        {"one byte of body", {0x07, 0x00}},
        {"unknown control bits", {0x01, 0x02, 0x03, 0x80}},
        {"garbage claiming encryption", garbage},
        {"encrypted and cut short", truncated},
        {"another key", Encoded(kChat, ChatArguments, otherKey)},
        {"compressed length beyond its block", {0xff, 0xff, 0x10, 0x41, 0x01}},
        {"arguments missing", Encoded(kChat, {}, serverCodec)},
        {"text longer than the message", Encoded(kChat, [](MessageBuffer& m) { m.WriteVarU32(1000); }, serverCodec)},
    };
    Connect();
    RegisterBoth();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        calls.clear();
        SendRaw(c.wire);
        Send(kPush);
        core.GetMessage();
        EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);
        EXPECT_EQ(log.Count("could not be read"), 1u);
        EXPECT_EQ(calls, std::vector<std::string>{"push 0"});
    }
}

TEST_F(NetworkCoreTest, FailingHandlerIsLoggedAsAnErrorAndThePumpGoesOn) {
    Connect();
    RegisterBoth();
    core.Handlers().RegisterHandler(7, [](MessageBuffer&) { throw engine::ArgumentError("no such item"); });
    Send(7);
    Send(kPush);
    core.GetMessage();
    EXPECT_EQ(log.Count("whose handling failed: no such item"), 1u);
    EXPECT_EQ(calls, std::vector<std::string>{"push 0"});
}

TEST_F(NetworkCoreTest, StatusChangesAreLoggedWithNameAndReasonAndNothingElse) {
    RegisterBoth();
    Connect();
    EXPECT_EQ(log.Count("Debug|Vantor.Quillan.NetworkCore|StatusChanged Connecting: Connecting to the other end"), 1u);
    EXPECT_EQ(log.Count("Debug|Vantor.Quillan.NetworkCore|StatusChanged Connected: Connected to the other end"), 1u);
    Server().Disconnect("Server closing");
    core.GetMessage();
    EXPECT_EQ(log.Count("Debug|Vantor.Quillan.NetworkCore|StatusChanged Disconnected: Server closing"), 1u);
    EXPECT_EQ(core.Client()->ConnectionStatus(), NetConnectionStatus::Disconnected);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
}

TEST_F(NetworkCoreTest, BeforeInitOnlyTheLinesAreWrittenAndBuffersStillWork) {
    core.Shutdown();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Info|Vantor.Quillan.NetworkCore|Client Shutdown");
    core.Start();
    core.Connect();
    core.Disconnect();
    core.GetMessage();
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(core.Client(), nullptr);
    EXPECT_EQ(initialized, 0);

    auto buffer = core.CreateMessage();
    buffer->WriteString("change set");
    core.Recycle(std::move(buffer));
}

TEST_F(NetworkCoreTest, ClientNeverStartedReadsNothingAndSendsNothing) {
    core.Init();
    EXPECT_EQ(initialized, 1);
    ASSERT_NE(core.Client(), nullptr);
    EXPECT_FALSE(core.Client()->IsRunning());
    RegisterBoth();
    for (int frame = 0; frame < 3; ++frame) core.GetMessage();
    EXPECT_EQ(core.Client()->ConnectionStatus(), NetConnectionStatus::None);
    EXPECT_EQ(core.Client()->SendMessage(core.CreateMessage(), NetDeliveryMethod::ReliableOrdered),
              NetSendResult::FailedNotConnected);
    EXPECT_EQ(Server().ReadMessage(), nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(NetworkCoreTest, ConnectWithoutServerAddressOrStartIsAClearError) {
    core.Init();
    core.Start();
    core.Connect();
    EXPECT_EQ(log.Count("Error|Vantor.Quillan.NetworkCore|Can not connect: no server address was given"), 1u);

    core.Init("10.0.0.5", 9050);
    core.Connect();
    EXPECT_EQ(log.Count("Can not connect to 10.0.0.5:9050: the client is not started"), 1u);
}

TEST_F(NetworkCoreTest, MessagesGoOutOverTheConnectionAndBuffersOutliveShutdown) {
    Connect();
    auto message = core.Client()->CreateMessage();
    message->WriteU16(21199);
    message->WriteI32(4);
    MessageCodec clientCodec;
    clientCodec.EncodeMessage(*message);
    EXPECT_EQ(core.Client()->SendMessage(std::move(message), NetDeliveryMethod::ReliableOrdered), NetSendResult::Queued);

    std::unique_ptr<Vantor::Quillan::NetIncomingMessage> incoming;
    while ((incoming = Server().ReadMessage()) && incoming->messageType != NetIncomingMessageType::Data) {
    }
    ASSERT_NE(incoming, nullptr);
    serverCodec.DecodeMessage(incoming->buffer);
    EXPECT_EQ(incoming->buffer.ReadU16(), 21199);
    EXPECT_EQ(incoming->buffer.ReadI32(), 4);

    core.Shutdown();
    EXPECT_FALSE(core.Client()->IsRunning());
    EXPECT_EQ(core.Client()->SendMessage(core.Client()->CreateMessage(), NetDeliveryMethod::ReliableOrdered),
              NetSendResult::FailedNotConnected);
    // Local play keeps writing change sets into the core's buffers, the documents' included.
    auto changeSet = core.CreateMessage();
    changeSet->WriteU32(0xabcd);
    EXPECT_EQ(changeSet->LengthBytes(), 4u);
    const MessageBuffer* const given = changeSet.get();
    core.Recycle(std::move(changeSet));
    auto documentBuffer = Vantor::Quillan::DocumentBuffers::Create();
    EXPECT_EQ(documentBuffer.get(), given);
    EXPECT_EQ(documentBuffer->LengthBits(), 0u);
}

TEST_F(NetworkCoreTest, SecondInitShutsTheOldClientDownFirst) {
    Connect();
    const std::shared_ptr<NetClient> first = core.Client();
    NetClient& firstServer = Server();
    log.Clear();

    core.Init();
    EXPECT_EQ(initialized, 2);
    EXPECT_NE(core.Client(), first);
    EXPECT_FALSE(first->IsRunning());
    EXPECT_EQ(first->ConnectionStatus(), NetConnectionStatus::Disconnected);
    EXPECT_EQ(firstServer.ConnectionStatus(), NetConnectionStatus::Disconnected);
    EXPECT_EQ(log.Count("Client Shutdown"), 1u);

    // The new client works like the first.
    core.Start();
    core.Connect();
    RegisterBoth();
    Send(kPush);
    core.GetMessage();
    EXPECT_EQ(calls, std::vector<std::string>{"push 0"});
}

TEST_F(NetworkCoreTest, HandlerThatInitsAgainEndsTheOldClientsPump) {
    Connect();
    core.Handlers().RegisterHandler(kPush, [this](MessageBuffer&) {
        calls.push_back("push");
        core.Init();
    });
    Send(kPush);
    Send(kPush);
    core.GetMessage();
    EXPECT_EQ(calls, std::vector<std::string>{"push"});
}

TEST_F(NetworkCoreTest, ServerAddressSwitchesIPv6AndBadAddressesChangeNothing) {
    core.Init("::1", 9050);
    EXPECT_TRUE(core.Configuration().enableIPv6);
    EXPECT_EQ(log.Count("Info|Vantor.Quillan.NetworkCore|NetworkCore initialized, server=[::1]:9050, ipv6=True"), 1u);
    core.Init("127.0.0.1", 9050);
    EXPECT_FALSE(core.Configuration().enableIPv6);
    EXPECT_EQ(log.Count("NetworkCore initialized, server=127.0.0.1:9050, ipv6=False"), 1u);
    ASSERT_EQ(initialized, 2);

    const auto client = core.Client();
    for (const auto& [host, port] : {std::pair{"example.org", 9050}, std::pair{"::1", -1}, std::pair{"::1", 65536}}) {
        EXPECT_THROW(core.Init(host, port), engine::ArgumentError) << host << " " << port;
    }
    EXPECT_EQ(initialized, 2);
    EXPECT_EQ(core.Client(), client);
    EXPECT_FALSE(core.Configuration().enableIPv6);
    EXPECT_EQ(core.ServerEndPoint()->ToString(), "127.0.0.1:9050");
    EXPECT_THROW(NetworkCore::GetIPAddress("localhost"), engine::ArgumentError);
}

TEST_F(NetworkCoreTest, KeyPhraseComesFromTheSettingAndIsNeverLogged) {
    MessageCodec::SetPublicKey("Zanzibar");
    serverCodec.SetEncryptionKey("Zanzibar");
    Connect();
    RegisterBoth();
    Send(kChat, ChatArguments);
    core.GetMessage();
    EXPECT_EQ(calls, std::vector<std::string>{"chat hello 42"});

    MessageCodec defaultKey;
    defaultKey.SetEncryptionKey(MessageCodec::DefaultPublicKey);
    SendRaw(Encoded(kChat, ChatArguments, defaultKey));
    core.GetMessage();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(log.Count("could not be read"), 1u);
    core.Shutdown();
    EXPECT_EQ(log.Count("Zanzibar"), 0u);
}
