#pragma once
// GameSaveV101: save version "1.0.1". From a "1.0.0" save it takes copies of the three documents
// and clears the companions' lines of every diary day (NoteNPCDic); the player's own lines stay.

#include "services/save/GameSave.h"

namespace Vantor::Quillan {

class GameSaveV101 final : public GameSave {
public:
    explicit GameSaveV101(DatabaseService& service) : GameSave(service) {}

    std::string_view VersionString() const override { return "1.0.1"; }
    // False unless last is a GameSaveV100 holding all three documents.
    bool Update(IGameSave& last) override;
};

}  // namespace Vantor::Quillan
