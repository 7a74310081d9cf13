#include "engine/time/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Error.h"
#include "engine/text/Format.h"

namespace engine {

void Time::SetScale(double scale) {
    if (!std::isfinite(scale) || scale < 0) throw ArgumentError(Format("time scale must be 0 or more, not {0}", scale));
    scale_ = scale;
}

void Time::BeginFrame(double realDelta) {
    if (!std::isfinite(realDelta) || realDelta < 0) {
        throw ArgumentError(Format("a frame cannot take {0} seconds", realDelta));
    }
    ++frameCount_;
    unscaledDelta_ = realDelta;
    delta_ = realDelta * scale_;
    realSeconds_ += unscaledDelta_;
    gameSeconds_ += delta_;
}

}  // namespace engine
