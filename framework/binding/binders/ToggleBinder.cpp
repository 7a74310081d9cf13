/*
 * Binds straight to the switch's own on property, then hands that same binding to the write back,
 * so Switched updates the path it reads from.
 */
#include "framework/binding/binders/ToggleBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(ToggleBinder)

void ToggleBinder::Describe(engine::TypeBuilder<ToggleBinder>& t) { t.Field("path", &ToggleBinder::path_); }

void ToggleBinder::OnStarted() {
    target_ = RequireWidget<engine::Switch>("Require Toggle Component");
    if (!target_) return;
    Binding& binding = MakeBinding(path_, target_.Get(), "on");
    AddBindings();
    WriteBackOn(target_->Switched, binding);
}

}  // namespace Vantor
