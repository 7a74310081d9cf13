#pragma once
// GameSaveV100: the oldest save version, "1.0.0"; the first step of the chain.

#include "services/save/GameSave.h"

namespace Vantor::Quillan {

class GameSaveV100 final : public GameSave {
public:
    explicit GameSaveV100(DatabaseService& service) : GameSave(service) {}

    std::string_view VersionString() const override { return "1.0.0"; }
    // Nothing comes before it.
    bool Update(IGameSave& last) override;
};

}  // namespace Vantor::Quillan
