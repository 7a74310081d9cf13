// The hosts' network parts as ServerManager::CreateHost fills them, over the game's network core
// and hubs, with a test peer as the server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/account/ClientNetworkService.h"
#include "services/account/ServerNetworkServiceProxy.h"
#include "services/client/ClientService.h"
#include "services/client/ServerServiceProxy.h"
#include "services/network/NetworkCore.h"
#include "services/server/LocalServerService.h"
#include "services/server/ServerManager.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScopedLogLevel.h"
#include "tests/support/TestPeer.h"

using Vantor::LogLevel;
using Vantor::MessageBuffer;
using namespace Vantor::Quillan;

namespace {

using Calls = std::vector<std::string>;

class RemoteHostTest : public testing::Test {
protected:
    RemoteHostTest() {
        core.Init("10.0.0.5", 9050);
        peer.ConnectCore();
    }
    ~RemoteHostTest() override {
        core.Shutdown();
        core.Handlers().ClearHandler();
        ClientService::Instance().SetServerService(nullptr);
        ClientNetworkService::SetServerService(nullptr);
        LocalServerService::Instance().SetRemoteAccountService(nullptr);
    }

    // Subscribes both hubs' events of the shared identifier 39017 and of a game-only answer.
    void Listen() {
        subscriptions.push_back(ClientService::Instance().ReplyCreateAccountEvent().SubscribeScoped(
            [this](AccountResult, const std::string&) { calls.push_back("game create"); }));
        subscriptions.push_back(ClientNetworkService::Instance().ReplyCreateAccountEvent().SubscribeScoped(
            [this](AccountResult result) { calls.push_back("account create " + std::to_string(static_cast<int>(result))); }));
        subscriptions.push_back(ClientService::Instance().ReplyStartChatEvent().SubscribeScoped(
            [this](ENPCType, bool autoSkip) { calls.push_back(std::string("chat ") + (autoSkip ? "true" : "false")); }));
    }
    void AnswerBoth() {
        peer.Answer<ClientNetworkServiceOps::ReplyCreateAccount>(AccountResult::InvalidUsername);
        peer.Answer<ClientServiceOps::ReplyStartChat>(ENPCType::Lead, true);
        core.GetMessage();
    }

    testsupport::ScopedLogLevel level{LogLevel::Warn};
    testsupport::CapturingLogSink log;
    NetworkCore& core = NetworkCore::Instance();
    testsupport::TestPeer peer{core};
    std::vector<engine::ScopedSubscription> subscriptions;
    Calls calls;
};

}  // namespace

TEST_F(RemoteHostTest, TheRemoteHostInstallsBothProxiesAndOneAnswerTable) {
    const auto host = ServerManager::CreateHost(ServerMode::RemoteServer);
    host->Init();
    EXPECT_EQ(core.Handlers().Count(), 49u + 20u);
    EXPECT_NE(dynamic_cast<ServerServiceProxy*>(ClientService::Instance().ServerService().get()), nullptr);
    EXPECT_NE(dynamic_cast<ServerNetworkServiceProxy*>(ClientNetworkService::ServerService().get()), nullptr);

    Listen();
    AnswerBoth();
    EXPECT_EQ(calls, (Calls{"account create 5", "chat true"}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);

    // Requests of both protocols leave through the core's client.
    ClientService::Instance().ServerService()->LoadLearnChat();
    ClientNetworkService::ServerService()->GetServerVersion();
    const auto requests = peer.Serve();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].type, static_cast<std::uint16_t>(ServerServiceMsgType::LoadLearnChat));
    EXPECT_EQ(requests[1].type, static_cast<std::uint16_t>(ServerNetworkServiceMsgType::GetServerVersion));
}

// A new client (a later Init of the core) gets new proxies over it and the same table, rebuilt.
TEST_F(RemoteHostTest, ANewClientGetsNewProxiesAndTheTableAgain) {
    const auto host = ServerManager::CreateHost(ServerMode::RemoteServer);
    host->Init();
    const auto firstGame = ClientService::Instance().ServerService();
    const auto firstAccount = ClientNetworkService::ServerService();

    core.Init("10.0.0.6", 9050);
    peer.ConnectCore();
    host->RebindNetwork();
    EXPECT_NE(ClientService::Instance().ServerService(), firstGame);
    EXPECT_NE(ClientNetworkService::ServerService(), firstAccount);
    EXPECT_EQ(core.Handlers().Count(), 69u);
    Listen();
    AnswerBoth();
    EXPECT_EQ(calls, (Calls{"account create 5", "chat true"}));
    ClientNetworkService::ServerService()->Logout();
    EXPECT_EQ(peer.Serve().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
}

// The local host binds the account protocol only: its proxy goes to the rules service and the
// account hub, its handlers to the core; game answers from the network find no handler.
TEST_F(RemoteHostTest, TheLocalHostBindsTheAccountProtocolOnly) {
    const auto host = ServerManager::CreateHost(ServerMode::LocalServer);
    core.Handlers().RegisterHandler(7, [](MessageBuffer&) {});
    host->RebindNetwork();  // the network binding alone, without the rules' Init
    EXPECT_EQ(core.Handlers().Count(), 20u);
    EXPECT_FALSE(core.Handlers().GetHandler(7));
    ASSERT_NE(ClientNetworkService::ServerService(), nullptr);
    EXPECT_EQ(LocalServerService::Instance().RemoteAccountService(), ClientNetworkService::ServerService());

    Listen();
    AnswerBoth();
    EXPECT_EQ(calls, Calls{"account create 5"});
    EXPECT_EQ(log.Count("ReplyStartChat"), 1u);  // unhandled
}
