/*
 * Describes the switch by name and turns it over while it takes input.
 */
#include "engine/widgets/Switch.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(Switch)

void Switch::Describe(TypeBuilder<Switch>& t) {
    t.Property("on", &Switch::On, &Switch::SetOn);
    t.Event("Switched", &Switch::Switched);
}

void Switch::Flip() {
    if (!TakesInput()) return;
    // Changed before the raise, so a handler that reads On sees the new state.
    on_ = !on_;
    Switched.Raise(on_);
}

}  // namespace engine
