/*
 * One coroutine builds the address from the MasterServer, awaits the request and passes the body
 * to ReadConfig. Only a configuration that was read replaces the current one. ReadConfig uses no
 * state of the task, so it can be called on its own.
 */
#include "services/startup/DownloadConfigTask.h"

#include <exception>

#include "engine/core/TypeBuilder.h"
#include "engine/text/Format.h"
#include "engine/web/WebRequestOperation.h"
#include "framework/json/JsonExtension.h"
#include "framework/log/EngineLogger.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.DownloadConfigTask"};

}  // namespace

ENGINE_REGISTER(DownloadConfigTask)

void DownloadConfigTask::Describe(engine::TypeBuilder<DownloadConfigTask>& t) {
    t.Field("configUri", &DownloadConfigTask::configUri);
}

void DownloadConfigTask::StartTask() { RunRoutine(DoWork()); }

std::shared_ptr<MasterServer::Config> DownloadConfigTask::ReadConfig(std::string_view body) {
    if (body.empty()) {
        logger.Warn("Invalid config.");
        return nullptr;
    }
    try {
        // JSON null is valid text, so it is singled out before the typed reading; any other body
        // is parsed a second time into the Config. Both readings are inside the try, so an
        // exception from either ends as a logged null.
        if (JsonExtension::FromJson(body).is_null()) return nullptr;
        return JsonExtension::FromJson<MasterServer::Config>(body);
    } catch (const std::exception& error) {
        logger.Error("Invalid config.");
        logger.Debug("{0}", error.what());
        return nullptr;
    }
}

engine::Routine DownloadConfigTask::DoWork() {
    MasterServer* master = parts_.master ? parts_.master : MasterServer::Instance();
    const std::string address = engine::Format("{0}/{1}", master ? master->CdnUrl() : std::string(), configUri);
    logger.Info("Download config from {0}", address);
    engine::IWebClient& web = parts_.web ? *parts_.web : engine::IWebClient::Instance();
    const auto request = engine::WebRequestOperation::Start(engine::WebRequest(address), web);
    co_await engine::Completion(request);
    // Refers into the request, which the coroutine holds until it ends.
    const engine::WebResponse& response = request->Response();
    if (!response.Succeeded()) {
        logger.Warn("Failed to download config.");
    } else if (std::shared_ptr<MasterServer::Config> config = ReadConfig(response.body)) {
        logger.Info("Download config success. config={0}", JsonExtension::ToJson(*config));
        // Comes after the log line, since the move empties config. Without a MasterServer the
        // configuration read is dropped.
        if (master) master->SetCurrentConfig(std::move(config));
    }
    progress_ = 1;
    done_ = true;
}

}  // namespace Vantor::Quillan
