#include "services/startup/StartLogin.h"

#include <memory>

#include "engine/core/TypeBuilder.h"
#include "framework/log/EngineLogger.h"
#include "services/server/LocalServerService.h"
#include "services/startup/GlobalManager.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.StartLogin"};

}  // namespace

ENGINE_REGISTER(StartLogin)

void StartLogin::StartTask() { RunRoutine(LoadingAsync()); }

engine::Routine StartLogin::LoadingAsync() {
    (parts_.network ? *parts_.network : NetworkCore::Instance()).Init();
    co_await engine::NextFrame();
    GlobalManager::Instance();
    co_await engine::NextFrame();
    // The service the host installed during the network's Init; kept for the three requests.
    const std::shared_ptr<IServerService> service = (parts_.hub ? *parts_.hub : ClientService::Instance()).ServerService();
    if (!service) logger.Error("No server service after the network came up: the documents are not asked for");
    if (service) service->GetInventoryData();
    co_await engine::NextFrame();
    if (service) service->GetPlayerData();
    co_await engine::NextFrame();
    if (service) service->GetStateData();
    co_await engine::NextFrame();
    if (parts_.beginGame) {
        parts_.beginGame();
    } else {
        LocalServerService::Instance().BeginGame();
    }
    done_ = true;
    progress_ = 1;
}

}  // namespace Vantor::Quillan
