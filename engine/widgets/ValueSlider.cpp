/*
 * Keeps a number within a range and tells how far along it lies. Every setter that touches the
 * value or the range passes the value through Fit, silently; Slide does the same but raises
 * ValueChanged when the fitted value differs.
 */
#include "engine/widgets/ValueSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(ValueSlider)

void ValueSlider::Describe(TypeBuilder<ValueSlider>& t) {
    t.Property("minimum", &ValueSlider::Minimum, &ValueSlider::SetMinimum);
    t.Property("maximum", &ValueSlider::Maximum, &ValueSlider::SetMaximum);
    t.Property("wholeNumbers", &ValueSlider::WholeNumbers, &ValueSlider::SetWholeNumbers);
    t.Property("value", &ValueSlider::Value, &ValueSlider::SetValue);
    t.Property("direction", &ValueSlider::Direction, &ValueSlider::SetDirection);
    t.Event("ValueChanged", &ValueSlider::ValueChanged);
}

void ValueSlider::SetMinimum(float minimum) {
    minimum_ = minimum;
    value_ = Fit(value_);
}

void ValueSlider::SetMaximum(float maximum) {
    maximum_ = maximum;
    value_ = Fit(value_);
}

void ValueSlider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    value_ = Fit(value_);
}

float ValueSlider::Fit(float value) const {
    // NaN must go first: clamp compares, and every comparison with NaN is false, so it would come
    // out unchanged.
    if (std::isnan(value)) value = minimum_;
    // The ends may be given in reverse, but clamp requires low not to exceed high.
    const float low = std::min(minimum_, maximum_);
    const float high = std::max(minimum_, maximum_);
    value = std::clamp(value, low, high);
    return wholeNumbers_ ? std::round(value) : value;
}

float ValueSlider::NormalisedValue() const {
    // An empty range would divide by zero below.
    if (maximum_ == minimum_) return 0;
    // Holds for a reversed range too: minimum 10, maximum 0 and value 8 give -2 / -10 = 0.2.
    return (value_ - minimum_) / (maximum_ - minimum_);
}

void ValueSlider::Slide(float value) {
    if (!TakesInput()) return;
    const float fitted = Fit(value);
    // Compared after fitting, so dragging on past an end raises nothing more.
    if (fitted == value_) return;
    value_ = fitted;
    ValueChanged.Raise(value_);
}

}  // namespace engine
