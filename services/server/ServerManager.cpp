#include "services/server/ServerManager.h"

#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "framework/messages/MessageCodec.h"
#include "services/network/NetworkCore.h"
#include "services/server/LocalServer.h"
#include "services/server/LocalServerService.h"
#include "services/server/NetworkBindings.h"
#include "services/server/RemoteServer.h"
#include "services/server/ServerServiceWrapper.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ServerManager)

SceneInstance<ServerManager> ServerManager::instance_;

void ServerManager::Describe(engine::TypeBuilder<ServerManager>& t) {
    t.Field("serverMode", &ServerManager::serverMode_);
    t.Property(
        "networkKeyPhrase", [](const ServerManager& m) { return m.networkKeyPhrase_; },
        [](ServerManager& m, const std::string& phrase) { m.SetNetworkKeyPhrase(phrase); });
}

ServerManager* ServerManager::Instance() { return instance_.Get(); }

void ServerManager::SetNetworkKeyPhrase(const std::string& phrase) {
    networkKeyPhrase_ = phrase;
    MessageCodec::SetPublicKey(phrase);
}

std::unique_ptr<IServer> ServerManager::CreateHost(ServerMode mode) {
    switch (mode) {
        case ServerMode::LocalServer: {
            LocalServer::Parts parts;
            parts.service = &LocalServerService::Instance();
            parts.hub = &ClientService::Instance();
            parts.createRequestQueue = [](ILocalServerService& rules) -> std::shared_ptr<IRequestQueue> {
                return ServerServiceWrapper::Install(rules.Requests(), ClientService::Instance());
            };
            parts.bindAccountNetwork = [](NetworkCore& core) {
                NetworkBindings::BindAccount(core, LocalServerService::Instance(), ClientNetworkService::Instance());
            };
            return std::make_unique<LocalServer>(NetworkCore::Instance(), std::move(parts));
        }
        case ServerMode::RemoteServer: {
            RemoteServer::Parts parts;
            parts.installProxy = [](NetworkCore& core) {
                NetworkBindings::InstallProxies(core, ClientService::Instance(), ClientNetworkService::Instance());
            };
            return std::make_unique<RemoteServer>(NetworkCore::Instance(), std::move(parts));
        }
    }
    return nullptr;
}

void ServerManager::Init() {
    if (serverInstance_) {
        serverInstance_->RebindNetwork();
        return;
    }
    if (serverMode_ != ServerMode::LocalServer && serverMode_ != ServerMode::RemoteServer) {
        engine::Log::Error("Unknown server mode");
        return;
    }
    serverInstance_ = hostFactory_ ? hostFactory_(serverMode_) : CreateHost(serverMode_);
    if (serverInstance_) serverInstance_->Init();
}

void ServerManager::OnCreated() {
    networkInitialized_ = NetworkCore::Instance().Initialized().SubscribeScoped([this] { OnNetworkInitialized(); });
    GetRuntime().KeepAcrossLoads(Owner());
}

void ServerManager::OnEnabled() { instance_.Set(this); }

void ServerManager::OnDisabled() { instance_.Clear(this); }

void ServerManager::OnFrame() {
    if (serverInstance_) serverInstance_->Update();
}

void ServerManager::OnQuit() {
    if (serverInstance_) serverInstance_->Shutdown();
}

}  // namespace Vantor::Quillan
