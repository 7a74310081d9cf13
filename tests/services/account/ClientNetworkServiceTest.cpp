/*
 * Tests the client side of the account protocol over a simulated peer. The peer queues an answer,
 * the core's pump looks up the message identifier in its handler table, and the handler of
 * ClientNetworkService reads the arguments and raises the matching event, whose listeners add a
 * line to calls. For this the account handlers have to be added to the core first, and an answer
 * waits until GetMessage is called. Requests take the opposite way, from the proxy through the
 * core's client to the peer.
 */
#include "services/account/ClientNetworkService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/account/ServerNetworkServiceProxy.h"
#include "services/client/ClientService.h"
#include "services/network/NetworkCore.h"
#include "tests/services/client/ServiceSamples.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScopedLogLevel.h"
#include "tests/support/TestPeer.h"

using Vantor::LogLevel;
using Vantor::MessageBuffer;
using namespace Vantor::Quillan;

namespace {

using Calls = std::vector<std::string>;

class ClientNetworkServiceTest : public testing::Test {
protected:
    ClientNetworkServiceTest() {
        // The core gets its address before the peer completes the connection over which the tests
        // exchange messages.
        core.Init("10.0.0.5", 9050);
        peer.ConnectCore();
    }

    // Sends the answer with a value in each argument (a push with its identifier as the change
    // set), pumps, and gives the line its event should have heard.
    template <class Op>
    std::string SendSample() {
        using Samples = testsupport::Samples<Op>;
        const auto id = static_cast<std::uint16_t>(Op::MsgType);
        std::string expected = std::string(Op::OperationName) + "(";
        // Chosen at compile time: an operation with sample arguments goes through Answer, the
        // others are pushes with a raw payload. For PushMailboxData, 18766, the expected line is
        // PushMailboxData(change set 18766).
        if constexpr (Samples::Available) {
            // MakeValues runs once for sending and once for the text, so it has to yield equal
            // contents both times.
            std::apply([this](const auto&... value) { peer.Answer<Op>(value...); }, Samples::MakeValues());
            expected += Samples::ShowValues(Samples::MakeValues());
        } else {
            // The identifier doubles as the payload, widened to 32 bits, so the line a listener
            // writes shows which push it was given.
            peer.Send(id, [id](MessageBuffer& m) { m.WriteU32(id); });
            expected += "change set " + std::to_string(id);
        }
        core.GetMessage();
        return expected + ")";
    }

    testsupport::ScopedLogLevel level{LogLevel::Warn};
    testsupport::CapturingLogSink log;
    // Declared before peer, which is built on it and so has to be destroyed first.
    NetworkCore core;
    testsupport::TestPeer peer{core};
    ClientNetworkService account;
    Calls calls;
};

}  // namespace

TEST_F(ClientNetworkServiceTest, TheTwentyHandlersAreThereFromTheStart) {
    // account has not been joined to the core here; the count comes from its own table, filled on
    // construction.
    EXPECT_EQ(account.Handlers().Count(), 20u);
    EXPECT_TRUE(account.Handlers().GetHandler(39017));  // ReplyCreateAccount
    EXPECT_TRUE(account.Handlers().GetHandler(15988));  // ReplySyncCloudDocument
    EXPECT_FALSE(account.Handlers().GetHandler(51477));  // a game answer
    account.RegisterHandlers();                          // again: replaces, still 20
    EXPECT_EQ(account.Handlers().Count(), 20u);
}

// The shared identifier carries the account layout here: the result alone. The game's answer of
// that identifier (a result and a text) is not what is read, and its event stays silent.
TEST_F(ClientNetworkServiceTest, AShared39017ReachesOnlyTheAccountEventWithTheResultAlone) {
    core.Handlers().AddHandlers(account.Handlers());
    ClientService hub;
    // A line saying game would mean that the account answer had reached the game service's event.
    hub.ReplyCreateAccountEvent().Subscribe([&](AccountResult, const std::string&) { calls.push_back("game"); });
    account.ReplyCreateAccountEvent().Subscribe([&](AccountResult result) {
        calls.push_back("account " + std::to_string(static_cast<int>(result)));
    });
    peer.Answer<ClientNetworkServiceOps::ReplyCreateAccount>(AccountResult::AccountAlreadyExists);
    core.GetMessage();
    EXPECT_EQ(calls, Calls{"account 4"});
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
}

// Every answer, sent with a value in each argument (a push with a change set), reaches its own
// event and no other, with those values.
TEST_F(ClientNetworkServiceTest, EveryAnswerReachesOnlyItsOwnEventWithItsValues) {
    core.Handlers().AddHandlers(account.Handlers());
// Expands to one listener for each operation in the list. They are all in place before the first
// answer goes out, so an answer raised on a wrong event would add a line too.
#define QUILLAN_HEAR_ACCOUNT(Name, Id, ...) \
    testsupport::Samples<ClientNetworkServiceOps::Name>::Hear(account.Name##Event(), #Name, calls);
    QUILLAN_CLIENT_NETWORK_SERVICE_OPERATIONS(QUILLAN_HEAR_ACCOUNT)
#undef QUILLAN_HEAR_ACCOUNT
    int answers = 0;
// calls is taken by reference and compared after SendSample has run, so it holds what the pump
// delivered. Clearing it first and comparing the whole list shows both a missing event and a
// second one.
#define QUILLAN_SEND_ACCOUNT(Name, Id, ...)                                    \
    calls.clear();                                                             \
    EXPECT_EQ(calls, Calls{SendSample<ClientNetworkServiceOps::Name>()}) << #Name; \
    ++answers;
    QUILLAN_CLIENT_NETWORK_SERVICE_OPERATIONS(QUILLAN_SEND_ACCOUNT)
#undef QUILLAN_SEND_ACCOUNT
    EXPECT_EQ(answers, 20);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
}

TEST_F(ClientNetworkServiceTest, RecordsArriveAsTheirDeclaredTypesAndNullStaysNull) {
    core.Handlers().AddHandlers(account.Handlers());
    account.ReplyLoginEvent().Subscribe([&](LoginResult result, const std::shared_ptr<LoginReplyMessage>& reply) {
        calls.push_back("login " + std::to_string(static_cast<int>(result)) + " " + (reply ? reply->loginToken : "null"));
    });
    account.PushSystemEventEvent().Subscribe([&](const std::shared_ptr<SystemEventMessage>& msg) {
        calls.push_back("system " + (msg ? std::to_string(static_cast<int>(msg->type)) + " " + msg->args : "null"));
    });
    account.ReplyDownloadCloudDocumentEvent().Subscribe(
        [&](CloudStorageResult result, const std::shared_ptr<CloudDocumentPackage>& package) {
            calls.push_back("download " + std::to_string(static_cast<int>(result)) + " " +
                            (package ? package->state.data + " " + std::to_string(package->state.docVersion) + " " +
                                           package->version.hash
                                     : "null"));
        });
    auto reply = std::make_shared<LoginReplyMessage>();
    reply->loginToken = "t-81";
    auto system = std::make_shared<SystemEventMessage>();
    system->type = SystemEventType::ForceLogout;
    system->args = "维护";
    auto package = std::make_shared<CloudDocumentPackage>();
    package->state.data = R"({"day":3})";
    package->state.docVersion = 12;
    package->version.hash = "d41d8cd98f00b204e9800998ecf8427e";
    // Four answers are queued and one pump delivers them in the order sent. A null record arrives
    // as a null pointer, so listeners have to test for it: InvalidLoginToken is 4 and gives login
    // 4 null.
    peer.Answer<ClientNetworkServiceOps::ReplyLogin>(LoginResult::Success, reply);
    peer.Answer<ClientNetworkServiceOps::ReplyLogin>(LoginResult::InvalidLoginToken, std::shared_ptr<LoginReplyMessage>());
    peer.Answer<ClientNetworkServiceOps::PushSystemEvent>(system);
    peer.Answer<ClientNetworkServiceOps::ReplyDownloadCloudDocument>(CloudStorageResult::Success, package);
    core.GetMessage();
    EXPECT_EQ(calls, (Calls{"login 0 t-81", "login 4 null", "system 0 维护",
                            R"(download 0 {"day":3} 12 d41d8cd98f00b204e9800998ecf8427e)"}));
}

TEST_F(ClientNetworkServiceTest, APushHandsOnTheRestOfTheMessageUnread) {
    core.Handlers().AddHandlers(account.Handlers());
    account.PushMailboxDataEvent().Subscribe([&](MessageBuffer& buffer) {
        // The pump has read the 16-bit identifier and nothing more, so the position is 16. It is
        // taken before ReadString moves it on.
        const std::size_t position = buffer.ReadPositionBits();
        calls.push_back(std::to_string(position) + " " + buffer.ReadString());
    });
    peer.Send(static_cast<std::uint16_t>(ClientNetworkServiceMsgType::PushMailboxData),
              [](MessageBuffer& m) { m.WriteString("mail 7"); });
    core.GetMessage();
    EXPECT_EQ(calls, Calls{"16 mail 7"});
}

// A request and its answer as the session drives them: the proxy as the server service, the
// answer raised inside the pump.
TEST_F(ClientNetworkServiceTest, ALoginRequestIsAnsweredThroughTheInstalledProxy) {
    core.Handlers().AddHandlers(account.Handlers());
    std::vector<std::string> seen;
    // Runs inside Serve and reads the arguments with the operation's own reader; the account
    // record is element 0.
    peer.OnRequest(ServerNetworkServiceMsgType::Login, [&](testsupport::TestPeer& p, MessageBuffer& arguments) {
        const auto args = ServerNetworkServiceOps::Login::Arguments::Read(arguments);
        seen.push_back(std::get<0>(args)->deviceID);
        auto reply = std::make_shared<LoginReplyMessage>();
        reply->loginToken = "session-1";
        p.Answer<ClientNetworkServiceOps::ReplyLogin>(LoginResult::Success, reply);
    });
    account.ReplyLoginEvent().Subscribe([&](LoginResult, const std::shared_ptr<LoginReplyMessage>& reply) {
        calls.push_back(reply->loginToken);
    });
    ServerNetworkServiceProxy proxy(core.Client());
    auto args = std::make_shared<AccountArgs>();
    args->loginType = LoginType::DeviceID;
    args->deviceID = "device-42";
    proxy.Login(args);
    // Serve handles the request and queues the reply, which GetMessage then delivers. In the other
    // order the pump would find no answer yet.
    peer.Serve();
    core.GetMessage();
    EXPECT_EQ(seen, std::vector<std::string>{"device-42"});
    EXPECT_EQ(calls, Calls{"session-1"});
}

TEST(ClientNetworkService, TheServerServiceIsTheProcessWideInstancesAndReplaceable) {
    NetworkCore core;
    core.Init();
    const auto first = std::make_shared<ServerNetworkServiceProxy>(core.Client());
    ClientNetworkService::SetServerService(first);
    EXPECT_EQ(ClientNetworkService::ServerService(), first);
    // The slot belongs to the process, while the proxy uses this test's core; emptying it keeps
    // the proxy from staying behind after core is gone.
    ClientNetworkService::SetServerService(nullptr);
    EXPECT_EQ(ClientNetworkService::ServerService(), nullptr);
}
