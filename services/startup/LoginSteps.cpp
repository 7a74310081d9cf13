/*
 * Spreads the work after network start-up over frames, so that each request gets a frame of its
 * own, and then lets the caller begin the game through its own function or the local server.
 */
#include "services/startup/LoginSteps.h"

#include <memory>

#include "framework/log/EngineLogger.h"
#include "services/server/LocalServerService.h"
#include "services/startup/GlobalManager.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.LoginSteps"};

}  // namespace

engine::Routine LoginSteps::RequestDocuments(ClientService& hub) {
    co_await engine::NextFrame();
    // Called for its side effect: a holder made here creates the client copies before the first
    // document is asked for.
    GlobalManager::Instance();
    co_await engine::NextFrame();
    // The service the host installed during the network's Init; kept for the three requests.
    const std::shared_ptr<IServerService> service = hub.ServerService();
    // Without a service the routine still waits out its frames and ends, so a caller awaiting it
    // is not left hanging.
    if (!service) logger.Error("No server service after the network came up: the documents are not asked for");
    if (service) service->GetInventoryData();
    co_await engine::NextFrame();
    if (service) service->GetPlayerData();
    co_await engine::NextFrame();
    if (service) service->GetStateData();
    co_await engine::NextFrame();
}

void LoginSteps::BeginGame(const std::function<void()>& beginGame) {
    if (beginGame) {
        beginGame();
    } else {
        LocalServerService::Instance().BeginGame();
    }
}

}  // namespace Vantor::Quillan
