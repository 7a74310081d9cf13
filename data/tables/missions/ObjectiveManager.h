#pragma once
// ObjectiveManager: forwards counter events to a list of objectives and collects those that
// completed. PostEvent offers the event to every objective in the order they were added, then
// tells each that finished a level (OnCurrentComplete), then removes the completed ones, calls
// their OnComplete and raises ObjectiveStateChanged. An objective that completes is removed before
// its OnComplete runs, and so is offered no later event.
//
// Callbacks may add or remove objectives while an event is being posted: the event goes to the
// objectives listed when PostEvent started, minus those removed on the way; one added during the
// pass receives events from the next one. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/tables/missions/IObjective.h"
#include "engine/core/Event.h"

namespace Vantor::Quillan {

class ObjectiveManager {
public:
    // Raised after one or more objectives completed and were removed.
    engine::Event<> ObjectiveStateChanged;

    void AddObjective(std::shared_ptr<IObjective> objective);
    // Removes the first occurrence.
    void RemoveObjective(const IObjective* objective);
    void Reset();
    // The first objective whose Tag is that very object, or nullptr.
    IObjective* FindWithTag(const void* tag) const;

    void PostEvent(KPIType type, int32_t value);

    const std::vector<std::shared_ptr<IObjective>>& Objectives() const { return objectiveList_; }

private:
    bool Contains(const IObjective* objective) const;

    std::vector<std::shared_ptr<IObjective>> objectiveList_;
};

}  // namespace Vantor::Quillan
