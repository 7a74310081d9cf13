#pragma once
// DownloadConfigTask: the start-up step that fetches the server settings, "<cdnUrl>/<configUri>",
// into MasterServer's current configuration. Whatever happens it ends in one pass: a failed
// request ("Failed to download config."), an empty or unreadable reply ("Invalid config.") or a
// reply of JSON null leave the empty configuration (no game server, no patch server) in place.
// The reply is outside input: it is read through the JSON layer's limits.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/web/IWebClient.h"
#include "services/account/MasterServer.h"
#include "services/startup/ITask.h"

namespace Vantor::Quillan {

class DownloadConfigTask : public engine::Component, public ITask {
    ENGINE_OBJECT(DownloadConfigTask, engine::Component)
public:
    // What the task reads and fills; the game's own unless a test sets others.
    struct Parts {
        engine::IWebClient* web = nullptr;  // IWebClient::Instance()
        MasterServer* master = nullptr;     // MasterServer::Instance()
    };

    // Scene setting.
    std::string configUri = "config/serverConfig.json";

    void SetParts(Parts parts) { parts_ = parts; }

    float Progress() const override { return progress_; }
    bool IsDone() const override { return done_; }
    void StartTask() override;

    // The configuration a reply body holds; null, logged, when it is empty or does not read, and
    // null without a line for JSON null.
    static std::shared_ptr<MasterServer::Config> ReadConfig(std::string_view body);

private:
    static void Describe(engine::TypeBuilder<DownloadConfigTask>& t);

    engine::Routine DoWork();

    Parts parts_;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace Vantor::Quillan
