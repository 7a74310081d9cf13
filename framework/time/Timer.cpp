#include "framework/time/Timer.h"

#include <algorithm>

#include "engine/loop/Runtime.h"

namespace Vantor {

void Timer::Tick() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    const engine::Time& time = runtime->GetTime();
    Tick(static_cast<float>(ignoreTimeScale_ ? time.UnscaledDelta() : time.Delta()));
}

float Timer::NormalizedTime() const {
    if (duration_ == 0) return elapsed_ >= 0 ? 1.0f : 0.0f;
    return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

}  // namespace Vantor
