/*
 * Keeps value and handle size within 0 to 1, whichever way they arrive. SetValue and Slide share
 * the same clamping, but only Slide depends on input being taken and raises the event.
 */
#include "engine/widgets/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeBuilder.h"

namespace engine {
namespace {

float Unit(float value) { return std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

ENGINE_REGISTER(ScrollBar)

void ScrollBar::Describe(TypeBuilder<ScrollBar>& t) {
    t.Property("value", &ScrollBar::Value, &ScrollBar::SetValue);
    t.Property("handleSize", &ScrollBar::HandleSize, &ScrollBar::SetHandleSize);
    t.Property("direction", &ScrollBar::Direction, &ScrollBar::SetDirection);
    t.Event("ValueChanged", &ScrollBar::ValueChanged);
}

void ScrollBar::SetValue(float value) { value_ = Unit(value); }

void ScrollBar::SetHandleSize(float size) { handleSize_ = Unit(size); }

void ScrollBar::Slide(float value) {
    if (!TakesInput()) return;
    const float fitted = Unit(value);
    // Compared after clamping, so a drag from 1 on to 1.3 raises nothing.
    if (fitted == value_) return;
    value_ = fitted;
    ValueChanged.Raise(value_);
}

}  // namespace engine
