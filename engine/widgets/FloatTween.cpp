#include "engine/widgets/FloatTween.h"

#include "engine/time/Time.h"

namespace engine {
namespace {

Routine Run(FloatTween tween, const Time& time, std::function<void(float)> step) {
    if (tween.duration <= 0) {
        step(tween.to);
        co_return;
    }
    const double start = time.GameSeconds();
    for (;;) {
        co_await NextFrame();
        const double elapsed = time.GameSeconds() - start;
        step(tween.At(elapsed));
        if (elapsed >= tween.duration) co_return;
    }
}

}  // namespace

float FloatTween::At(double elapsed) const {
    if (!(elapsed < duration)) return to;
    const float eased = Ease(curve, static_cast<float>(elapsed / duration));
    return from + (to - from) * eased;
}

Routine FloatTween::Play(const Time& time, std::function<void(float)> step) const {
    return Run(*this, time, std::move(step));
}

}  // namespace engine
