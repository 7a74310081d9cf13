/*
 * Links a source number and a scroll bar both ways, with one binding on the widget's own value
 * property that ValueChanged also uses for writing back.
 */
#include "framework/binding/binders/ScrollbarBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(ScrollbarBinder)

void ScrollbarBinder::Describe(engine::TypeBuilder<ScrollbarBinder>& t) { t.Field("path", &ScrollbarBinder::path_); }

void ScrollbarBinder::OnStarted() {
    target_ = RequireWidget<engine::ScrollBar>("Require Scrollbar Component");
    if (!target_) return;
    Binding& binding = MakeBinding(path_, target_.Get(), "value");
    AddBindings();
    WriteBackOn(target_->ValueChanged, binding);
}

}  // namespace Vantor
