#pragma once
// GameSave: what every version step shares: its documents, read from "Player.json",
// "Inventory.json" and "State.json" (each, failing that, from its backup), and handed to the save
// service as deep copies. A document that could not be read stays null.

#include <memory>

#include "data/documents/Inventory.h"
#include "data/documents/Player.h"
#include "data/documents/State.h"
#include "services/save/IGameSave.h"

namespace Vantor::Quillan {

class DatabaseService;

class GameSave : public IGameSave {
public:
    void Load() override;
    void Setup() override;

    bool HasDocuments() const { return playerDoc && inventoryDoc && stateDoc; }

    std::shared_ptr<Player> playerDoc;
    std::shared_ptr<Inventory> inventoryDoc;
    std::shared_ptr<State> stateDoc;

protected:
    explicit GameSave(DatabaseService& service) : service_(service) {}

private:
    DatabaseService& service_;
};

}  // namespace Vantor::Quillan
