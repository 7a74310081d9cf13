/*
 * Keeps the scene's server settings component reachable through one instance and gives it a
 * default configuration on creation, which SetCurrentConfig can replace.
 */
#include "services/account/MasterServer.h"

#include <utility>

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(MasterServer)

SceneInstance<MasterServer> MasterServer::instance_;

void MasterServer::Describe(engine::TypeBuilder<MasterServer>& t) { t.Field("cdnUrl", &MasterServer::cdnUrl_); }

MasterServer* MasterServer::Instance() { return instance_.Get(); }

void MasterServer::SetCurrentConfig(std::shared_ptr<Config> config) {
    // Null stands for a fresh default Config, so currentConfig_ is never left null by this call.
    currentConfig_ = config ? std::move(config) : std::make_shared<Config>();
}

void MasterServer::OnCreated() {
    instance_.Set(this);
    currentConfig_ = std::make_shared<Config>();
}

void MasterServer::OnDisabled() { instance_.Clear(this); }

}  // namespace Vantor::Quillan
