/*
 * Keeps parameters in one map by name, where a slot holds a number and a trigger flag side by
 * side. Setters go through Slot, which makes a missing entry; the readers only look up, so asking
 * for an unknown name adds nothing. Bools, ints and floats share the number, a double, which holds
 * each of them exactly.
 */
#include "engine/widgets/MotionGraph.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(MotionGraph)

void MotionGraph::Describe(TypeBuilder<MotionGraph>& t) {
    t.Property("stateName", &MotionGraph::StateName, &MotionGraph::SetStateName);
    t.Field("stateTags", &MotionGraph::stateTags_);
}

MotionGraph::Parameter& MotionGraph::Slot(std::string_view name) {
    const auto found = parameters_.find(name);
    if (found != parameters_.end()) return found->second;
    // A std::string key is built only here, for a new name; lookups use the view as it is.
    return parameters_.emplace(std::string(name), Parameter{}).first->second;
}

double MotionGraph::Read(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second.number;
}

bool MotionGraph::IsTriggerSet(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found != parameters_.end() && found->second.trigger;
}

bool MotionGraph::ConsumeTrigger(std::string_view name) {
    const auto found = parameters_.find(name);
    // An unknown name and an unset trigger both give false, so one firing is consumed once.
    if (found == parameters_.end() || !found->second.trigger) return false;
    found->second.trigger = false;
    return true;
}

bool MotionGraph::StateHasTag(std::string_view tag) const {
    for (const std::string& own : stateTags_) {
        if (own == tag) return true;
    }
    return false;
}

}  // namespace engine
