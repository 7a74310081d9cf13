/*
 * Registers the picture's fields, normalises what its setters are given and fits its rectangle to
 * the sprite. SetSprite goes through the layout, while the fill amount is only clamped and stored.
 * SizeToSprite acts once, when called: a sprite set later does not resize the rectangle.
 */
#include "engine/widgets/Picture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {

ENGINE_REGISTER(Picture)

void Picture::Describe(TypeBuilder<Picture>& t) {
    t.Property("sprite", &Picture::GetSprite, &Picture::SetSprite);
    t.Property("drawMode", &Picture::DrawMode, &Picture::SetDrawMode);
    t.Property("fillDirection", &Picture::GetFillDirection, &Picture::SetFillDirection);
    t.Property("fillAmount", &Picture::FillAmount, &Picture::SetFillAmount);
    t.Property("sliceBorder", &Picture::SliceBorder, &Picture::SetSliceBorder);
    t.Property("touchAlphaThreshold", &Picture::TouchAlphaThreshold, &Picture::SetTouchAlphaThreshold);
}

void Picture::SetSprite(std::optional<engine::Sprite> sprite) {
    // An empty sprite is no sprite, so that "shows nothing" has one form.
    if (sprite && sprite->IsEmpty()) sprite.reset();
    // Its size is what the picture asks of the layout.
    ChangeLayoutField(*this, sprite_, std::move(sprite));
}

// NaN is caught first because clamp would hand it back unchanged: its comparisons with both bounds
// are false.
void Picture::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f); }

void Picture::SizeToSprite() {
    auto* rect = Owner().Find<WidgetRect>();
    if (!sprite_ || !rect) return;
    rect->SetUpperAnchor(rect->LowerAnchor());
    // With the anchors joined, the size adjustment alone gives the rectangle its size. A sprite
    // whose size is still zero makes it zero.
    rect->SetSizeAdjust(sprite_->Size());
}

}  // namespace engine
