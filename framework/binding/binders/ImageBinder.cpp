/*
 * Binds path_ one way to the sprite of the object's Picture, through the converter that
 * converterName_ selects once at start-up; without a Picture it binds nothing.
 */
#include "framework/binding/binders/ImageBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(ImageBinder)

void ImageBinder::Describe(engine::TypeBuilder<ImageBinder>& t) {
    t.Field("path", &ImageBinder::path_);
    t.Field("converterName", &ImageBinder::converterName_);
}

void ImageBinder::OnStarted() {
    target_ = RequireWidget<engine::Picture>("Require Image Component");
    if (!target_) return;
    MakeBinding(path_, target_.Get(), "sprite", Binding::BindingMode::OneWay,
                &ValueConverterProvider::Instance().GetValueConverter(converterName_));
    AddBindings();
}

}  // namespace Vantor
