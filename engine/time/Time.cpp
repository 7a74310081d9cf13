#include "engine/time/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Error.h"

namespace engine {

void Time::SetScale(double scale) {
    if (!std::isfinite(scale) || scale < 0) throw ArgumentError("time scale must be 0 or more, not " + std::to_string(scale));
    scale_ = scale;
}

void Time::BeginFrame(double realDelta) {
    if (!std::isfinite(realDelta) || realDelta < 0) {
        throw ArgumentError("a frame cannot take " + std::to_string(realDelta) + " seconds");
    }
    ++frameCount_;
    unscaledDelta_ = realDelta;
    delta_ = realDelta * scale_;
    realSeconds_ += unscaledDelta_;
    gameSeconds_ += delta_;
}

}  // namespace engine
