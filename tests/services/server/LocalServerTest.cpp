#include "services/server/LocalServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/messages/MessageCodec.h"
#include "services/network/MemoryTransport.h"
#include "tests/services/server/HostFakes.h"
#include "tests/support/CapturingLogSink.h"

using Vantor::MessageBuffer;
using Vantor::MessageCodec;
using Vantor::Quillan::ILocalServerService;
using Vantor::Quillan::IRequestQueue;
using Vantor::Quillan::LocalServer;
using Vantor::Quillan::MemoryTransport;
using Vantor::Quillan::NetBufferPool;
using Vantor::Quillan::NetClient;
using Vantor::Quillan::NetDeliveryMethod;
using Vantor::Quillan::NetPeerConfiguration;
using Vantor::Quillan::NetworkCore;
using testsupport::FakeRequestQueue;
using testsupport::Journal;

namespace {

constexpr std::uint16_t kPush = 10033;
constexpr std::uint16_t kAccountReply = 777;

class LocalServerTest : public testing::Test {
protected:
    LocalServerTest() {
        network.SetTransportFactory([this](const NetPeerConfiguration& configuration) {
            auto [ours, theirs] = MemoryTransport::CreatePair();
            server = std::make_unique<NetClient>(configuration, std::move(theirs), std::make_shared<NetBufferPool>());
            server->Start();
            return std::move(ours);
        });
    }

    LocalServer::Parts Parts() {
        LocalServer::Parts parts;
        parts.service = &service;
        parts.hub = &hub;
        parts.createRequestQueue = [this](ILocalServerService&) {
            journal.push_back("queue created");
            auto made = std::make_unique<FakeRequestQueue>();
            queue = made.get();
            return made;
        };
        parts.bindAccountNetwork = [this](NetworkCore& core) {
            journal.push_back(core.Client() ? "account bound to a client" : "account bound");
            core.Handlers().RegisterHandler(kAccountReply, [this](MessageBuffer&) { journal.push_back("account reply"); });
        };
        return parts;
    }

    void Connect() {
        network.Init("10.0.0.5", 9050);
        network.Start();
        network.Connect();
    }
    void ServerSends(std::uint16_t type) {
        auto message = server->CreateMessage();
        message->WriteU16(type);
        serverCodec.EncodeMessage(*message);
        server->SendMessage(std::move(message), NetDeliveryMethod::ReliableOrdered);
    }
    std::unique_ptr<IRequestQueue::Request> Noting(std::string what) {
        return IRequestQueue::MakeRequest(what, [this, what] { journal.push_back(what); });
    }

    testsupport::CapturingLogSink log;
    NetworkCore network;
    std::unique_ptr<NetClient> server;
    MessageCodec serverCodec;
    Journal journal;
    Vantor::Quillan::ClientService hub;
    testsupport::FakeRulesService service{journal};
    FakeRequestQueue* queue = nullptr;
};

}  // namespace

TEST_F(LocalServerTest, InitBindsTheNetworkThenBringsTheServiceUpBehindItsQueue) {
    Connect();
    network.Handlers().RegisterHandler(4242, [](MessageBuffer&) {});
    LocalServer host(network, Parts());
    host.Init();
    EXPECT_EQ(journal, (Journal{"account bound to a client", "service given the hub", "service Init", "queue created"}));
    EXPECT_EQ(service.hub, &hub);
    EXPECT_EQ(host.RequestQueue(), queue);
    // The core's table holds the account replies and nothing from before.
    EXPECT_FALSE(network.Handlers().GetHandler(4242));
    ServerSends(kAccountReply);
    host.Update();
    EXPECT_EQ(journal.back(), "account reply");
}

TEST_F(LocalServerTest, UpdatePumpsTheNetworkThenRunsTheBatchInOrder) {
    Connect();
    LocalServer host(network, Parts());
    host.Init();
    journal.clear();
    network.Handlers().RegisterHandler(kPush, [this](MessageBuffer&) {
        journal.push_back("push handled");
        queue->Send(Noting("request from the handler"));
    });

    queue->Send([this] {
        journal.push_back("first request");
        queue->Send(Noting("request from a request"));
    });
    queue->Send([] { throw std::runtime_error("boom"); }, "Failing(x=1)");
    queue->Send(Noting("third request"));
    ServerSends(kPush);

    host.Update();
    EXPECT_EQ(journal, (Journal{"push handled", "first request", "third request", "request from the handler"}));
    EXPECT_EQ(log.Count("Error|Vantor.Quillan.LocalServer|A request failed: Failing(x=1): boom"), 1u);
    EXPECT_EQ(queue->Waiting(), 1u);

    journal.clear();
    host.Update();
    EXPECT_EQ(journal, Journal{"request from a request"});
    host.Update();  // nothing recorded, nothing arrived: nothing runs
    EXPECT_EQ(journal, Journal{"request from a request"});
}

TEST_F(LocalServerTest, ShutdownClosesTheNetworkBeforeTheFinalSave) {
    Connect();
    LocalServer::Parts parts = Parts();
    testsupport::FakeRulesService saving(journal);
    saving.onEndGame = [this] { journal.push_back(network.Client()->IsRunning() ? "network still up" : "network closed"); };
    parts.service = &saving;
    LocalServer host(network, std::move(parts));
    host.Init();
    journal.clear();
    host.Shutdown();
    EXPECT_EQ(journal, (Journal{"network closed", "service EndGame", "service Shutdown"}));
}

TEST_F(LocalServerTest, RebindNetworkKeepsTheServiceTheQueueAndWhatWaitsInIt) {
    network.Init();
    LocalServer host(network, Parts());
    host.Init();
    FakeRequestQueue* const first = queue;
    queue->Send(Noting("waiting request"));
    journal.clear();

    network.Init();
    host.RebindNetwork();
    EXPECT_EQ(journal, Journal{"account bound to a client"});
    EXPECT_EQ(host.RequestQueue(), first);
    host.Update();
    EXPECT_EQ(journal.back(), "waiting request");
}

TEST_F(LocalServerTest, MissingPartsAreStepsSkipped) {
    Connect();
    network.Handlers().RegisterHandler(kPush, [this](MessageBuffer&) { journal.push_back("push handled"); });
    LocalServer host(network, LocalServer::Parts{});
    host.Init();
    EXPECT_EQ(host.RequestQueue(), nullptr);
    EXPECT_FALSE(network.Handlers().GetHandler(kPush));
    network.Handlers().RegisterHandler(kPush, [this](MessageBuffer&) { journal.push_back("push handled"); });
    ServerSends(kPush);
    host.Update();
    host.Shutdown();
    EXPECT_EQ(journal, Journal{"push handled"});
    EXPECT_FALSE(network.Client()->IsRunning());
}
