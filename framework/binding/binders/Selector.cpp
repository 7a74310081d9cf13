/*
 * Flattens groups of objects into one numbered list and switches them by a bit per object.
 * ShowGroups marks the wanted bits and Apply carries them to the objects. OnStarted must create
 * state_ before binding, because ShowGroups ignores writes without it.
 */
#include "framework/binding/binders/Selector.h"

#include <unordered_map>

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(Selector)

void Selector::Describe(engine::TypeBuilder<Selector>& t) { t.Field("path", &Selector::path_); }

void Selector::OnStarted() {
    if (!NumberTargets()) {
        BindingUtility::LogError("The selector names no objects to show or hide", Owner());
        return;
    }
    state_.emplace(static_cast<int32_t>(targets_.size()));
    MakeBinding(path_, this, ValueProperty());
    AddBindings();
}

bool Selector::NumberTargets() {
    std::unordered_map<const engine::SceneObject*, int32_t> numbers;
    for (const Targets* group : Groups()) {
        // Added even for a missing group, so that list positions still match group indexes.
        std::vector<int32_t>& indexes = groupIndexes_.emplace_back();
        if (!group) continue;
        for (const engine::Ref<engine::SceneObject>& target : group->Items()) {
            const engine::SceneObject* object = target.Get();
            if (!object) continue;
            // Groups {A, B} and {B, C} number A, B, C as 0, 1, 2 and store {0, 1} and {1, 2}.
            const auto [at, added] = numbers.try_emplace(object, static_cast<int32_t>(targets_.size()));
            if (added) targets_.push_back(target);
            indexes.push_back(at->second);
        }
    }
    return !targets_.empty();
}

void Selector::Apply() {
    for (size_t i = 0; i < targets_.size(); ++i) {
        // A destroyed object keeps its number, so the others stay matched to their bits.
        if (engine::SceneObject* object = targets_[i].Get()) {
            BindingUtility::SetObjectActive(*object, state_->Get(static_cast<int32_t>(i)));
        }
    }
}

}  // namespace Vantor
