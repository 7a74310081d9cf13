/*
 * Binds the source value straight to the widget's own colour property, with no property of the
 * binder in between, unlike ColorSetter.
 */
#include "framework/binding/binders/ColorBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(ColorBinder)

void ColorBinder::Describe(engine::TypeBuilder<ColorBinder>& t) { t.Field("path", &ColorBinder::path_); }

void ColorBinder::OnStarted() {
    target_ = RequireWidget<engine::Visual>("Require Visual Component");
    if (!target_) return;
    MakeBinding(path_, target_.Get(), "colour");
    AddBindings();
}

}  // namespace Vantor
