#pragma once
// ServerManager: the component that runs the game service's host. It sits on an object of the
// first scene, which it keeps across scene loads. When the network core reports that it is
// initialised, the manager makes the host of its configured mode (LocalServer or RemoteServer)
// and initialises it, inside that Init call, so the client hub has its server service when
// NetworkCore::Init returns. Each frame it updates the host; on quit it shuts the host down.
//
// A later Initialized (the network core made a new client) keeps the host, with the rules
// service, the request queue and the requests waiting in it; the host only binds to the new
// client. A mode other than the two makes no host ("Unknown server mode"), and then the frame and
// quit do nothing.
//
// Scene fields: "serverMode" (LocalServer by default) and "networkKeyPhrase", the key phrase of
// the network's message codec (the codec's default when the scene sets none; never logged).
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/utility/SceneInstance.h"
#include "services/server/IServer.h"
#include "services/server/ServerMode.h"

namespace Vantor::Quillan {

class ServerManager : public engine::Component {
    ENGINE_OBJECT(ServerManager, engine::Component)
public:
    using HostFactory = std::function<std::unique_ptr<IServer>(ServerMode)>;

    // The live manager, else the first in the loaded scenes; null (and "Can not find
    // ServerManager instance" logged) when there is none.
    static ServerManager* Instance();

    ServerMode Mode() const { return serverMode_; }
    void SetMode(ServerMode mode) { serverMode_ = mode; }
    // Sets the message codec's key phrase for every codec made from now on.
    void SetNetworkKeyPhrase(const std::string& phrase);

    IServer* ServerInstance() const { return serverInstance_.get(); }
    void SetServerInstance(std::unique_ptr<IServer> server) { serverInstance_ = std::move(server); }

    // Makes the host by mode and initialises it; with a host already there, rebinds its network.
    void Init();
    void OnNetworkInitialized() { Init(); }

    // Where hosts come from; CreateHost unless set (tests set fakes).
    void SetHostFactory(HostFactory factory) { hostFactory_ = std::move(factory); }
    // The game's hosts over NetworkCore::Instance(); null for an unknown mode.
    static std::unique_ptr<IServer> CreateHost(ServerMode mode);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnQuit() override;

private:
    static void Describe(engine::TypeBuilder<ServerManager>& t);

    static SceneInstance<ServerManager> instance_;

    ServerMode serverMode_ = ServerMode::LocalServer;
    std::string networkKeyPhrase_;
    std::unique_ptr<IServer> serverInstance_;
    HostFactory hostFactory_;
    engine::ScopedSubscription networkInitialized_;
};

}  // namespace Vantor::Quillan
