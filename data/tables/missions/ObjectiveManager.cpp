/*
 * Keeps objectives by shared pointer in one vector that adding, removal, lookup and posting all
 * work on. PostEvent walks a copy of it, gathers finished levels and finished objectives in two
 * local lists, and acts on those after the pass.
 */
#include "data/tables/missions/ObjectiveManager.h"

#include <algorithm>
#include <utility>

#include "data/tables/missions/ILevelObjective.h"

namespace Vantor::Quillan {

void ObjectiveManager::AddObjective(std::shared_ptr<IObjective> objective) {
    objectiveList_.push_back(std::move(objective));
}

// Matches by address, so the caller needs just a raw pointer and no share in the ownership.
void ObjectiveManager::RemoveObjective(const IObjective* objective) {
    const auto found =
        std::find_if(objectiveList_.begin(), objectiveList_.end(),
                     [objective](const std::shared_ptr<IObjective>& listed) { return listed.get() == objective; });
    // Erasing end() is undefined, so an objective that is not listed is left as a no-op.
    if (found != objectiveList_.end()) objectiveList_.erase(found);
}

void ObjectiveManager::Reset() { objectiveList_.clear(); }

IObjective* ObjectiveManager::FindWithTag(const void* tag) const {
    for (const std::shared_ptr<IObjective>& objective : objectiveList_) {
        // Tags are compared as addresses; two equal values stored in different places do not
        // match.
        if (objective && objective->Tag() == tag) return objective.get();
    }
    return nullptr;
}

// Looks in the live list, which can differ from PostEvent's snapshot once a callback has run.
bool ObjectiveManager::Contains(const IObjective* objective) const {
    return std::any_of(objectiveList_.begin(), objectiveList_.end(),
                       [objective](const std::shared_ptr<IObjective>& listed) { return listed.get() == objective; });
}

void ObjectiveManager::PostEvent(KPIType type, int32_t value) {
    // A snapshot: callbacks may change the list, and the snapshot keeps the objectives alive.
    const std::vector<std::shared_ptr<IObjective>> pass = objectiveList_;
    std::vector<std::shared_ptr<IObjective>> completed;
    std::vector<std::shared_ptr<ILevelObjective>> levelCompleted;
    for (const std::shared_ptr<IObjective>& objective : pass) {
        // With A and B listed, if A's ReceiveEvent removes B, B is still in the snapshot but is
        // skipped here.
        if (!objective || !Contains(objective.get())) continue;
        objective->ReceiveEvent(type, value);
        // Tested apart from the level check below, so one objective can enter both lists and then
        // gets OnCurrentComplete before OnComplete.
        if (objective->Completed()) completed.push_back(objective);
        // The cast gives null for a plain IObjective, which has no levels to report.
        if (auto level = std::dynamic_pointer_cast<ILevelObjective>(objective);
            level && level->CurrentLevelCompleted()) {
            levelCompleted.push_back(std::move(level));
        }
    }
    for (const std::shared_ptr<ILevelObjective>& objective : levelCompleted) objective->OnCurrentComplete();
    // With nothing completed the list state event stays silent, even if levels were reported
    // above.
    if (completed.empty()) return;
    // All are removed before the first OnComplete, so no callback finds a finished objective still
    // listed. The completed vector keeps them alive after the erase.
    for (const std::shared_ptr<IObjective>& objective : completed) RemoveObjective(objective.get());
    for (const std::shared_ptr<IObjective>& objective : completed) objective->OnComplete();
    ObjectiveStateChanged.Raise();
}

}  // namespace Vantor::Quillan
