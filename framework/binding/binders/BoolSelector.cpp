/*
 * Turns the bound flag into a group index and leaves the showing and hiding to ShowGroups.
 */
#include "framework/binding/binders/BoolSelector.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(BoolSelector)

void BoolSelector::Describe(engine::TypeBuilder<BoolSelector>& t) {
    t.Field("inverse", &BoolSelector::inverse);
    t.Field("targets", &BoolSelector::targets);
    t.Field("inverseTargets", &BoolSelector::inverseTargets);
    t.Property("IsEnabled", &BoolSelector::IsEnabled, &BoolSelector::SetIsEnabled);
}

void BoolSelector::SetIsEnabled(bool value) {
    isEnabled_ = value;
    // Index 0 is targets and 1 is inverseTargets, in the order of Groups(). With inverse set, a
    // true flag gives true != true, which is false, so group 1 is shown.
    const size_t shown = value != inverse ? 0 : 1;
    ShowGroups([shown](size_t group) { return group == shown; });
}

}  // namespace Vantor
