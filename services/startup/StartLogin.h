#pragma once
// StartLogin: the start-up task of offline play. One step a frame: it initialises the network
// core (whose event makes the server manager bring the local server up, so the client hub has
// its server service), brings up the global holder, asks through the hub's server service for
// the inventory, the player and the state documents, and then begins the game by a direct call
// to the rules, past the request queue. Its progress is 0 until it is done.

#include <functional>

#include "engine/routines/Routine.h"
#include "framework/binding/BindableComponent.h"
#include "services/client/ClientService.h"
#include "services/network/NetworkCore.h"
#include "services/startup/ITask.h"

namespace Vantor::Quillan {

class StartLogin : public Vantor::BindableComponent, public ITask {
    ENGINE_OBJECT(StartLogin, Vantor::BindableComponent)
public:
    // What the login drives; the game's own unless a test sets others.
    struct Parts {
        NetworkCore* network = nullptr;   // NetworkCore::Instance()
        ClientService* hub = nullptr;     // ClientService::Instance()
        std::function<void()> beginGame;  // LocalServerService::Instance().BeginGame()
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    float Progress() const override { return progress_; }
    bool IsDone() const override { return done_; }
    void StartTask() override;

private:
    engine::Routine LoadingAsync();

    Parts parts_;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace Vantor::Quillan
