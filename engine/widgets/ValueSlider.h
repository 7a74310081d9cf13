#pragma once
// ValueSlider: a widget whose handle picks a number from minimum to maximum (whole numbers only
// when wholeNumbers is set). The value is kept in range: setting it, or moving the range, clamps
// it (and rounds it for whole numbers). Setting Value (from code, a binding or a scene) is silent;
// the player's drag, Slide, sets it the same way and raises ValueChanged when it changed, while
// the slider takes input.

#include "engine/core/Event.h"
#include "engine/widgets/Interactive.h"
#include "engine/widgets/TrackDirection.h"

namespace engine {

class ValueSlider : public Interactive {
    ENGINE_OBJECT(ValueSlider, Interactive)
public:
    Event<float> ValueChanged;

    float Minimum() const { return minimum_; }
    void SetMinimum(float minimum);
    float Maximum() const { return maximum_; }
    void SetMaximum(float maximum);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float Value() const { return value_; }
    void SetValue(float value) { value_ = Fit(value); }
    TrackDirection Direction() const { return direction_; }
    void SetDirection(TrackDirection direction) { direction_ = direction; }
    // The value's place in the range, 0 to 1 (0 when the range is empty).
    float NormalisedValue() const;

    void Slide(float value);

private:
    static void Describe(TypeBuilder<ValueSlider>& t);
    float Fit(float value) const;

    float minimum_ = 0;
    float maximum_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    TrackDirection direction_ = TrackDirection::LeftToRight;
};

}  // namespace engine
