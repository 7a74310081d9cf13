/*
 * Ties the picture address to a source property at start: the LoadImageItem is looked up first,
 * and without one no binding is made.
 */
#include "framework/images/LoadImageItemBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(LoadImageItemBinder)

void LoadImageItemBinder::Describe(engine::TypeBuilder<LoadImageItemBinder>& t) {
    t.Field("textSourcePath", &LoadImageItemBinder::textSourcePath_);
}

void LoadImageItemBinder::OnStarted() {
    target_ = RequireWidget<LoadImageItem>("Require LoadImageItem Component");
    if (!target_) return;
    MakeBinding(textSourcePath_, target_.Get(), "ImageUrl");
    AddBindings();
}

}  // namespace Vantor
