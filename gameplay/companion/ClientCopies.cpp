/*
 * Routes each request to the static function of the matching singleton; BagManager has an empty
 * case in both switches, so its requests pass without effect.
 */
#include "gameplay/companion/ClientCopies.h"

#include "gameplay/companion/GameStateManager.h"
#include "gameplay/companion/PlayerCharacter.h"

namespace Vantor::Quillan {

void ClientCopies::CreateInstance(Copy copy) {
    switch (copy) {
        case Copy::PlayerCharacter: PlayerCharacter::CreateInstance(); break;
        case Copy::GameStateManager: GameStateManager::CreateInstance(); break;
        case Copy::BagManager: break;
    }
}

// Mirrors CreateInstance: a copy made there needs its case here too.
void ClientCopies::ClearInstance(Copy copy) {
    switch (copy) {
        case Copy::PlayerCharacter: PlayerCharacter::ClearInstance(); break;
        case Copy::GameStateManager: GameStateManager::ClearInstance(); break;
        case Copy::BagManager: break;
    }
}

}  // namespace Vantor::Quillan
