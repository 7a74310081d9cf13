/*
 * Points the binding at this component's own SetSprite property instead of the Picture's, so that
 * each assigned sprite is followed by a resize.
 */
#include "framework/binding/binders/SetImageSizeBinder.h"

#include <utility>

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(SetImageSizeBinder)

void SetImageSizeBinder::Describe(engine::TypeBuilder<SetImageSizeBinder>& t) {
    t.Field("path", &SetImageSizeBinder::path_);
    t.Field("converterName", &SetImageSizeBinder::converterName_);
    t.Property("SetSprite", &SetImageSizeBinder::GetSetSprite, &SetImageSizeBinder::SetSetSprite);
}

void SetImageSizeBinder::OnStarted() {
    target_ = RequireWidget<engine::Picture>("Require Image Component");
    if (!target_) return;
    // The converter is looked up by name once, here, so a later change of converterName_ does not
    // reach this binding.
    MakeBinding(path_, this, "SetSprite", Binding::BindingMode::OneWay,
                &ValueConverterProvider::Instance().GetValueConverter(converterName_));
    AddBindings();
}

std::optional<engine::Sprite> SetImageSizeBinder::GetSetSprite() const {
    const engine::Picture* picture = target_.Get();
    return picture ? picture->GetSprite() : std::nullopt;
}

void SetImageSizeBinder::SetSetSprite(std::optional<engine::Sprite> sprite) {
    engine::Picture* picture = target_.Get();
    if (!picture) return;
    picture->SetSprite(std::move(sprite));
    // Comes after SetSprite because the size is taken from the sprite the picture holds; sized
    // first, it would keep the previous sprite's dimensions.
    picture->SizeToSprite();
}

}  // namespace Vantor
