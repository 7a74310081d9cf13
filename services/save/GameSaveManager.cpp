#include "services/save/GameSaveManager.h"

#include "framework/log/EngineLogger.h"
#include "services/save/GameSaveV100.h"
#include "services/save/GameSaveV101.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.GameSaveManager"};

}  // namespace

GameSaveManager::GameSaveManager(DatabaseService& service) {
    versionList_.push_back(std::make_unique<GameSaveV100>(service));
    versionList_.push_back(std::make_unique<GameSaveV101>(service));
}

bool GameSaveManager::Knows(std::string_view versionString) const {
    for (const auto& step : versionList_) {
        if (step->VersionString() == versionString) return true;
    }
    return false;
}

bool GameSaveManager::UpdateSave(std::string_view versionString) {
    auto step = versionList_.begin();
    while (step != versionList_.end() && (*step)->VersionString() != versionString) ++step;
    if (step == versionList_.end()) return false;
    (*step)->Load();
    for (auto next = step + 1; next != versionList_.end(); step = next++) {
        const std::string_view from = (*step)->VersionString();
        const std::string_view to = (*next)->VersionString();
        if (!(*next)->Update(**step)) {
            logger.Error("Update save failed. from {0} to {1}", from, to);
            return false;
        }
        logger.Info("Update save files. from {0} to {1}", from, to);
    }
    // The newest step read its documents itself when the stored save was already at its version.
    if (!(*step)->HasDocuments()) return false;
    (*step)->Setup();
    return true;
}

}  // namespace Vantor::Quillan
