#pragma once
// ScrollBar: a track with a handle; the value (0 to 1) is where the handle lies along the track,
// handleSize (0 to 1) the part of the track it covers. Setting Value (from code, a binding or a
// scene) is silent; the player's drag, Slide, raises ValueChanged when the value changed, while
// the bar takes input. Values are clamped to 0 .. 1.

#include "engine/core/Event.h"
#include "engine/widgets/Interactive.h"
#include "engine/widgets/TrackDirection.h"

namespace engine {

class ScrollBar : public Interactive {
    ENGINE_OBJECT(ScrollBar, Interactive)
public:
    Event<float> ValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    float HandleSize() const { return handleSize_; }
    void SetHandleSize(float size);
    TrackDirection Direction() const { return direction_; }
    void SetDirection(TrackDirection direction) { direction_ = direction; }

    void Slide(float value);

private:
    static void Describe(TypeBuilder<ScrollBar>& t);

    float value_ = 0;
    float handleSize_ = 0.2f;
    TrackDirection direction_ = TrackDirection::LeftToRight;
};

}  // namespace engine
