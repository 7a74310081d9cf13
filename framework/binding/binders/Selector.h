#pragma once
// Selector: the base of the selectors (StringSelector, IntSelector, BoolSelector), which show and
// hide objects of a screen by a bound value, with no code of the screen's own. A selector names
// its objects in groups (the targets of each of its configs). On its first frame it numbers every
// object once, in group order (an object named again keeps its first number), and binds path to
// its value property; each value written picks groups, and every object of a picked group is
// shown, every other one hidden, through BindingUtility::SetObjectActive (so an object with
// particle effects fades out through them). Each write applies the whole selection again.
//
// A selector whose groups name no object at all logs an error at set-up and stays inert.
// Scene field: path.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/List.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/BitArraySlim.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class Selector : public Binder {
    ENGINE_OBJECT(Selector, Binder)
public:
    using Targets = engine::List<engine::Ref<engine::SceneObject>>;

    // The objects a selector controls, by number; empty before its first frame.
    size_t TargetCount() const { return targets_.size(); }

protected:
    Selector() = default;

    void OnStarted() final;
    // The groups, in order; nullptr for a config that is missing.
    virtual std::vector<const Targets*> Groups() const = 0;
    // The property path binds to.
    virtual std::string_view ValueProperty() const = 0;

    // The groups of a list of configs, each config's targets.
    template <class Config>
    static std::vector<const Targets*> TargetsOf(const engine::List<std::shared_ptr<Config>>& configs) {
        std::vector<const Targets*> groups;
        for (const std::shared_ptr<Config>& config : configs) groups.push_back(config ? &config->targets : nullptr);
        return groups;
    }

    // Shows the objects of the groups (by index) for which picked is true, hides the rest;
    // nothing before set-up.
    template <class Picked>
    void ShowGroups(Picked picked) {
        if (!state_) return;
        state_->SetAll(false);
        for (size_t group = 0; group < groupIndexes_.size(); ++group) {
            if (!picked(group)) continue;
            for (const int32_t index : groupIndexes_[group]) state_->Set(index, true);
        }
        Apply();
    }

private:
    static void Describe(engine::TypeBuilder<Selector>& t);
    // Numbers the objects; false when there are none.
    bool NumberTargets();
    void Apply();

    std::string path_;
    std::vector<engine::Ref<engine::SceneObject>> targets_;
    std::vector<std::vector<int32_t>> groupIndexes_;
    // The wanted visibility of each object, by number.
    std::optional<BitArraySlim> state_;
};

}  // namespace Vantor
