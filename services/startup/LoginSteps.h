#pragma once
// LoginSteps: the steps the offline and the online login tasks share once the network core is
// up: one a frame, the global holder, then the inventory, the player and the state documents
// asked for through the hub's server service; and the game's beginning.

#include <functional>

#include "engine/routines/Routine.h"
#include "services/client/ClientService.h"

namespace Vantor::Quillan {

class LoginSteps {
public:
    LoginSteps() = delete;

    // Starts in the frame after the core's Init and ends in the frame after the last request.
    static engine::Routine RequestDocuments(ClientService& hub);
    // beginGame when set, else LocalServerService::Instance().BeginGame().
    static void BeginGame(const std::function<void()>& beginGame);
};

}  // namespace Vantor::Quillan
