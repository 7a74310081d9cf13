#pragma once
// ClientCopiesHook: the client copies of the documents as the global holder makes and clears
// them: the player's (PlayerCharacter), the state's (GameStateManager) and the inventory's
// (BagManager), classes of the screens. Making one subscribes it to its document's pushes, so the
// holder makes them before the login asks for the documents. The screens install the hook
// (Hook.h); until then there are no copies.

#include "framework/utility/Hook.h"

namespace Vantor::Quillan {

class ClientCopiesHook : public Vantor::Hook<ClientCopiesHook> {
public:
    enum class Copy { PlayerCharacter, GameStateManager, BagManager };
    // The order in which the holder makes and clears them.
    static constexpr Copy All[] = {Copy::PlayerCharacter, Copy::GameStateManager, Copy::BagManager};

    virtual ~ClientCopiesHook() = default;

    // CreateInstance of the copy.
    virtual void CreateInstance(Copy /*copy*/) {}
    // ClearInstance of the copy: its subscriptions undone.
    virtual void ClearInstance(Copy /*copy*/) {}
};

}  // namespace Vantor::Quillan
