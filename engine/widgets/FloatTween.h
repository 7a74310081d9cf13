#pragma once
// FloatTween: a number animated from one value to another over a time in game seconds, along an
// easing curve. Play runs it as a routine of the component that starts it, so it stops with the
// component:
//
//   RunRoutine(engine::FloatTween{0, 10, 0.5, engine::EasingCurve::QuadInOut}.Play(
//       [this](float value) { SetShown(value); }));
//
// Each frame after the start the step is called with the value for the game time gone by; the
// last step is exactly to, in the frame in which duration has passed (a duration of 0 or less
// steps to at once). While the game stands still (time scale 0) the value does too.

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/widgets/EasingCurve.h"

namespace engine {

class Time;

struct FloatTween {
    float from = 0;
    float to = 1;
    double duration = 0.5;
    EasingCurve curve = EasingCurve::QuadInOut;

    // The value after elapsed seconds: to from duration on.
    float At(double elapsed) const;
    // The tween is copied into the routine; time is the clock of the component's runtime.
    Routine Play(const Time& time, std::function<void(float)> step) const;
};

}  // namespace engine
