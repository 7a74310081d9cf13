/*
 * Fans one bound flag out to a list of widgets: the binding writes the Interactable property, and
 * its setter passes the flag on to the listed targets.
 */
#include "framework/binding/binders/InteractableBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(InteractableBinder)

void InteractableBinder::Describe(engine::TypeBuilder<InteractableBinder>& t) {
    t.Field("path", &InteractableBinder::path_);
    t.Field("targets", &InteractableBinder::targets_);
    t.Property("Interactable", &InteractableBinder::Interactable, &InteractableBinder::SetInteractable);
}

void InteractableBinder::OnStarted() {
    MakeBinding(path_, this, "Interactable");
    AddBindings();
}

void InteractableBinder::SetInteractable(bool interactable) {
    // Kept here so the getter needs no target to answer, even when the list is empty.
    interactable_ = interactable;
    for (const engine::Ref<engine::Interactive>& target : targets_.Items()) {
        if (target) target->SetInteractable(interactable);
    }
}

}  // namespace Vantor
