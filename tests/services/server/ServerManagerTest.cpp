#include "services/server/ServerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Value.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/messages/MessageCodec.h"
#include "services/network/MemoryTransport.h"
#include "services/network/NetworkCore.h"
#include "services/server/LocalServer.h"
#include "tests/services/server/HostFakes.h"
#include "tests/support/CapturingLogSink.h"

using Vantor::MessageCodec;
using Vantor::Quillan::ILocalServerService;
using Vantor::Quillan::IServer;
using Vantor::Quillan::LocalServer;
using Vantor::Quillan::MemoryTransport;
using Vantor::Quillan::NetPeerConfiguration;
using Vantor::Quillan::NetworkCore;
using Vantor::Quillan::ServerManager;
using Vantor::Quillan::ServerMode;
using testsupport::FakeHost;
using testsupport::FakeRequestQueue;
using testsupport::Journal;

namespace {

constexpr double kFrame = 1.0 / 60;

// Sends a request into the local host's queue from its own per-frame callback.
class Requester : public engine::Component {
    ENGINE_OBJECT(Requester, engine::Component)
public:
    std::function<void()> onFrame;

protected:
    void OnFrame() override {
        if (onFrame) onFrame();
    }
};
ENGINE_REGISTER(Requester)

// The manager listens to the process-wide network core; the tests give it in-memory clients and
// leave it as they found it.
class ServerManagerTest : public testing::Test {
protected:
    ServerManagerTest() {
        Network().SetTransportFactory([](const NetPeerConfiguration&) { return MemoryTransport::CreatePair().first; });
    }
    ~ServerManagerTest() override {
        Network().Shutdown();
        Network().SetTransportFactory({});
        MessageCodec::SetPublicKey(MessageCodec::DefaultPublicKey);
    }
    static NetworkCore& Network() { return NetworkCore::Instance(); }

    ServerManager& MakeManager(ServerMode mode) {
        ServerManager& made = runtime.CreateObject("server").Attach<ServerManager>();
        made.SetMode(mode);
        return made;
    }
    // Fake hosts named after the mode they were made for.
    void UseFakeHosts(ServerManager& target) {
        target.SetHostFactory([this](ServerMode mode) {
            ++hostsMade;
            return std::make_unique<FakeHost>(journal, mode == ServerMode::LocalServer ? "local" : "remote");
        });
    }
    // The real local host over fake parts.
    void UseLocalHost(ServerManager& target) {
        target.SetHostFactory([this](ServerMode) {
            LocalServer::Parts parts;
            parts.service = &service;
            parts.createRequestQueue = [this](ILocalServerService&) {
                auto made = std::make_unique<FakeRequestQueue>();
                queue = made.get();
                return made;
            };
            parts.bindAccountNetwork = [this](NetworkCore&) { journal.push_back("account bound"); };
            return std::make_unique<LocalServer>(Network(), std::move(parts));
        });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(kFrame);
    }

    testsupport::CapturingLogSink log;
    engine::Runtime runtime{5};
    Journal journal;
    testsupport::FakeRulesService service{journal};
    FakeRequestQueue* queue = nullptr;
    int hostsMade = 0;
};

}  // namespace

TEST_F(ServerManagerTest, NetworkInitMakesTheHostAtOnceThenFramesUpdateItAndQuitShutsItDown) {
    for (const ServerMode mode : {ServerMode::LocalServer, ServerMode::RemoteServer}) {
        engine::Runtime own{9};
        ServerManager& manager = own.CreateObject("server").Attach<ServerManager>();
        manager.SetMode(mode);
        UseFakeHosts(manager);
        journal.clear();
        const std::string name = mode == ServerMode::LocalServer ? "local" : "remote";

        Network().Init();
        ASSERT_NE(manager.ServerInstance(), nullptr);
        EXPECT_EQ(journal, Journal{name + " Init"});
        own.RunFrame(kFrame);
        own.RunFrame(kFrame);
        own.RequestQuit();
        EXPECT_EQ(journal, (Journal{name + " Init", name + " Update", name + " Update", name + " Shutdown"}));
        EXPECT_FALSE(own.RunFrame(kFrame));
        EXPECT_EQ(journal.size(), 4u);
    }
}

TEST_F(ServerManagerTest, ManagerObjectIsKeptAcrossSceneLoads) {
    ServerManager& manager = MakeManager(ServerMode::LocalServer);
    EXPECT_EQ(&manager.Owner().GetScene(), &runtime.PersistentScene());
}

TEST_F(ServerManagerTest, LaterNetworkInitKeepsTheHostAndRebindsIt) {
    ServerManager& manager = MakeManager(ServerMode::LocalServer);
    UseFakeHosts(manager);
    Network().Init();
    IServer* const first = manager.ServerInstance();
    Network().Init();
    EXPECT_EQ(manager.ServerInstance(), first);
    EXPECT_EQ(hostsMade, 1);
    EXPECT_EQ(journal, (Journal{"local Init", "local RebindNetwork"}));
}

TEST_F(ServerManagerTest, LaterNetworkInitNeitherReloadsTheServiceNorDropsWaitingRequests) {
    ServerManager& manager = MakeManager(ServerMode::LocalServer);
    UseLocalHost(manager);
    Network().Init();
    ASSERT_NE(queue, nullptr);
    FakeRequestQueue* const first = queue;
    queue->Send([this] { journal.push_back("waiting request"); });

    Network().Init();
    EXPECT_EQ(queue, first);
    EXPECT_EQ(journal, (Journal{"account bound", "service Init", "account bound"}));
    Frames(1);
    EXPECT_EQ(journal.back(), "waiting request");
}

TEST_F(ServerManagerTest, RequestFromAnEarlierComponentRunsThisFrameOneFromARequestTheNext) {
    Requester& requester = runtime.CreateObject("screen").Attach<Requester>();
    ServerManager& manager = MakeManager(ServerMode::LocalServer);
    UseLocalHost(manager);
    Network().Init();
    journal.clear();

    int frame = 0;
    requester.onFrame = [&] {
        ++frame;
        if (frame != 1) return;
        queue->Send([&, made = frame] {
            journal.push_back("request of frame " + std::to_string(made) + " ran in frame " + std::to_string(frame));
            queue->Send([&] { journal.push_back("chained request ran in frame " + std::to_string(frame)); });
        });
    };
    Frames(3);
    EXPECT_EQ(journal, (Journal{"request of frame 1 ran in frame 1", "chained request ran in frame 2"}));
}

TEST_F(ServerManagerTest, UnknownModeMakesNoHostAndFramesAndQuitDoNothing) {
    ServerManager& manager = MakeManager(static_cast<ServerMode>(7));
    UseFakeHosts(manager);
    Network().Init();
    EXPECT_EQ(log.Count("Unknown server mode"), 1u);
    EXPECT_EQ(manager.ServerInstance(), nullptr);
    Frames(2);
    runtime.RequestQuit();
    Frames(1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(hostsMade, 0);
}

TEST_F(ServerManagerTest, InstanceIsTheLiveManagerOrNoneWithAnError) {
    ServerManager& manager = MakeManager(ServerMode::LocalServer);
    EXPECT_EQ(ServerManager::Instance(), &manager);
    EXPECT_EQ(log.Count("Can not find ServerManager instance"), 0u);

    manager.Owner().DestroyAtFrameEnd();
    Frames(1);
    EXPECT_EQ(ServerManager::Instance(), nullptr);
    EXPECT_EQ(log.Count("Can not find ServerManager instance"), 1u);
    // A destroyed manager no longer hears the network core.
    Network().Init();
}

TEST_F(ServerManagerTest, KeyPhraseFieldSetsTheCodecsKey) {
    ServerManager& manager = MakeManager(ServerMode::LocalServer);
    const engine::PropertyInfo* field = ServerManager::StaticType().FindProperty("networkKeyPhrase");
    ASSERT_NE(field, nullptr);
    field->Set(manager, engine::Value(std::string("Figtree")));
    EXPECT_EQ(MessageCodec::PublicKey(), "Figtree");
    EXPECT_EQ(field->Get(manager).As<std::string>(), "Figtree");
    EXPECT_EQ(ServerManager::StaticType().FindProperty("serverMode")->Get(manager).As<ServerMode>(), ServerMode::LocalServer);
}
