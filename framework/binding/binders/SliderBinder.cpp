/*
 * Binds up to three source paths straight to the slider's own properties, then ties its change
 * event to the value binding.
 */
#include "framework/binding/binders/SliderBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(SliderBinder)

void SliderBinder::Describe(engine::TypeBuilder<SliderBinder>& t) {
    t.Field("valuePath", &SliderBinder::valuePath_);
    t.Field("minValuePath", &SliderBinder::minValuePath_);
    t.Field("maxValuePath", &SliderBinder::maxValuePath_);
}

void SliderBinder::OnStarted() {
    target_ = RequireWidget<engine::ValueSlider>("Require Slider Component");
    if (!target_) return;
    // An empty path makes no binding, so the slider keeps the minimum it already has.
    if (!minValuePath_.empty()) MakeBinding(minValuePath_, target_.Get(), "minimum");
    if (!maxValuePath_.empty()) MakeBinding(maxValuePath_, target_.Get(), "maximum");
    Binding& value = MakeBinding(valuePath_, target_.Get(), "value");
    AddBindings();
    // The limits are not handed to the write back.
    WriteBackOn(target_->ValueChanged, value);
}

}  // namespace Vantor
