#pragma once
// GameStateManager: the client's copy of the progress document (books, outings, diary notes,
// gifts, clothes, searches, advertisement slots, level and chapter results, missions), filled only
// by the services' pushes and never written by a screen. Its dictionaries are observable: an
// entry a push adds raises Add, one it removes Remove, and one it changes only its own
// PropertyChanged.
//
//     for (const auto& [id, book] : GameStateManager::Instance().StateMsg()->Books()) { ... }
//
// One per process, never destroyed. Main thread only.

#include <memory>

#include "data/documents/StateMessage.h"
#include "engine/core/Event.h"

namespace Vantor {
class MessageBuffer;
}

namespace Vantor::Quillan {

class ClientService;

class GameStateManager {
public:
    static GameStateManager& Instance();

    // Makes a new empty copy and follows the pushes of the service (the process-wide one unless
    // given; without one nothing is logged and the copy stays empty). A copy made before is let go
    // first, so a second call never follows twice.
    static void CreateInstance();
    static void CreateInstance(ClientService* clientService);
    // Stops following the pushes; the copy stays.
    static void ClearInstance();

    // Null until the first CreateInstance.
    StateMessage* StateMsg() const { return stateMsg_.get(); }

    GameStateManager(const GameStateManager&) = delete;
    GameStateManager& operator=(const GameStateManager&) = delete;

private:
    GameStateManager() = default;

    void Create(ClientService* clientService);
    void Clear();
    void client_PushStateDataEvent(Vantor::MessageBuffer& buffer);

    ClientService* clientService_ = nullptr;
    std::unique_ptr<StateMessage> stateMsg_;
    engine::SubscriptionHandle pushSubscription_;
};

}  // namespace Vantor::Quillan
