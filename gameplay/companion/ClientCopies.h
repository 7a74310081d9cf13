#pragma once
// ClientCopies: the client copies the global holder makes at start-up and clears at its clean-up,
// in the holder's order: the player's, then the progress document's. The inventory's copy is not
// made here yet.

#include "services/startup/ClientCopiesHook.h"

namespace Vantor::Quillan {

class ClientCopies final : public ClientCopiesHook {
public:
    void CreateInstance(Copy copy) override;
    void ClearInstance(Copy copy) override;
};

}  // namespace Vantor::Quillan
