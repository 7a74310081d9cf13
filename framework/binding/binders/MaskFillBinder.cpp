/*
 * Resizes a rectangle along one axis to show a bound fraction. OnStarted records the full size
 * before it makes the binding, and each fill is computed from that record, not from the current
 * size, so repeated writes do not compound.
 */
#include "framework/binding/binders/MaskFillBinder.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(MaskFillBinder)

void MaskFillBinder::Describe(engine::TypeBuilder<MaskFillBinder>& t) {
    t.Field("revert", &MaskFillBinder::revert_);
    t.Field("isHorizontal", &MaskFillBinder::isHorizontal_);
    t.Field("fillAmountSourcePath", &MaskFillBinder::fillAmountSourcePath_);
    t.Field("offset", &MaskFillBinder::offset_);
    t.Property("FillAmount", &MaskFillBinder::FillAmount, &MaskFillBinder::SetFillAmount);
}

void MaskFillBinder::OnStarted() {
    rect_ = RequireWidget<engine::WidgetRect>("Require WidgetRect Component");
    if (!rect_) return;
    fullSize_ = rect_->Size();
    MakeBinding(fillAmountSourcePath_, this, "FillAmount");
    AddBindings();
}

void MaskFillBinder::SetFillAmount(float value) {
    engine::WidgetRect* rect = rect_.Get();
    // Compares the raw value, before revert and clamping.
    if (!rect || fillAmount_ == value) return;
    fillAmount_ = value;
    const float t = std::clamp(revert_ ? 1 - value : value, 0.0f, 1.0f);
    engine::Vector2 size = fullSize_;
    float& along = isHorizontal_ ? size.x : size.y;
    // Width 200, offset 20 and value 0.25 give 180 x 0.25 + 20 = 65, or 155 with revert. At t = 0
    // the offset remains.
    along = (along - offset_) * t + offset_;
    rect->SetSize(size);
}

}  // namespace Vantor
