/*
 * Passes a component reference from the scene to the source. Target is registered with a getter
 * alone, which is enough for a OneWayToSource binding.
 */
#include "framework/binding/binders/ComponentGetter.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(ComponentGetter)

void ComponentGetter::Describe(engine::TypeBuilder<ComponentGetter>& t) {
    t.Field("path", &ComponentGetter::path_);
    t.Field("target", &ComponentGetter::target_);
    t.Property("Target", &ComponentGetter::Target);
}

void ComponentGetter::OnStarted() {
    // With no component set nothing is bound, so the source property is left untouched.
    if (!target_) {
        BindingUtility::LogError("target is null", Owner());
        return;
    }
    MakeBinding(path_, this, "Target", Binding::BindingMode::OneWayToSource);
    AddBindings();
}

}  // namespace Vantor
