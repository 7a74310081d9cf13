#pragma once
// MasterServer: the component that holds the login's server settings. Its scene object sets
// "cdnUrl", the base address of the remote configuration; the configuration itself starts empty
// (every server off) and is replaced by the downloaded one. Main thread only.
//
//     if (MasterServer* master = MasterServer::Instance(); master && master->CurrentConfig()->enableGameServer) ...

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/utility/SceneInstance.h"
#include "services/account/MasterServerConfig.h"

namespace Vantor::Quillan {

class MasterServer : public engine::Component {
    ENGINE_OBJECT(MasterServer, engine::Component)
public:
    using Config = MasterServerConfig;

    // The live component, else the first in the loaded scenes; null (and "Can not find
    // MasterServer instance" logged) when there is none.
    static MasterServer* Instance();

    const std::string& CdnUrl() const { return cdnUrl_; }
    void SetCdnUrl(std::string url) { cdnUrl_ = std::move(url); }

    // Never null once created.
    const std::shared_ptr<Config>& CurrentConfig() const { return currentConfig_; }
    // A null configuration is an empty one.
    void SetCurrentConfig(std::shared_ptr<Config> config);

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    static void Describe(engine::TypeBuilder<MasterServer>& t);

    static SceneInstance<MasterServer> instance_;

    std::string cdnUrl_;
    std::shared_ptr<Config> currentConfig_ = std::make_shared<Config>();
};

}  // namespace Vantor::Quillan
