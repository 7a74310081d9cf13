#pragma once
// GameSaveManager: the chain of save versions, oldest first ("1.0.0", "1.0.1"). UpdateSave
// reads a stored save of an older version with that version's step, builds each later step from
// the one before, and installs the newest in the save service. Used by DatabaseService::Load
// only, on the main thread.

#include <memory>
#include <string_view>
#include <vector>

#include "services/save/GameSave.h"

namespace Vantor::Quillan {

class DatabaseService;

class GameSaveManager {
public:
    explicit GameSaveManager(DatabaseService& service);

    // Whether a save of this version can be read (it is one of the chain's).
    bool Knows(std::string_view versionString) const;
    // False, with nothing installed, for a version not in the chain or a step that fails
    // ("Update save failed. from {0} to {1}").
    bool UpdateSave(std::string_view versionString);

private:
    std::vector<std::unique_ptr<GameSave>> versionList_;
};

}  // namespace Vantor::Quillan
