#include "gameplay/companion/GameStateManager.h"

#include "services/client/ClientService.h"

namespace Vantor::Quillan {

GameStateManager& GameStateManager::Instance() {
    static GameStateManager* const instance = new GameStateManager();
    return *instance;
}

void GameStateManager::CreateInstance() { CreateInstance(&ClientService::Instance()); }

void GameStateManager::CreateInstance(ClientService* clientService) { Instance().Create(clientService); }

void GameStateManager::ClearInstance() { Instance().Clear(); }

void GameStateManager::Create(ClientService* clientService) {
    Clear();
    stateMsg_ = std::make_unique<StateMessage>();
    // The list-item models kept in step with the dictionaries subscribe here.
    clientService_ = clientService;
    if (clientService_) {
        pushSubscription_ = clientService_->PushStateDataEvent().Subscribe(
            [this](Vantor::MessageBuffer& buffer) { client_PushStateDataEvent(buffer); });
    }
    // The list-item models are built here, once the copy follows the pushes.
}

void GameStateManager::Clear() {
    if (clientService_) clientService_->PushStateDataEvent().Unsubscribe(pushSubscription_);
    pushSubscription_ = {};
    clientService_ = nullptr;
}

void GameStateManager::client_PushStateDataEvent(Vantor::MessageBuffer& buffer) { stateMsg_->Deserialize(buffer); }

}  // namespace Vantor::Quillan
