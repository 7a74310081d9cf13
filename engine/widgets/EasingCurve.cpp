#include "engine/widgets/EasingCurve.h"

#include <algorithm>

namespace engine {

float Ease(EasingCurve curve, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    switch (curve) {
        case EasingCurve::QuadIn: return t * t;
        case EasingCurve::QuadOut: return t * (2 - t);
        case EasingCurve::QuadInOut: {
            if (t < 0.5f) return 2 * t * t;
            const float rest = 2 - 2 * t;
            return 1 - rest * rest / 2;
        }
        case EasingCurve::Linear: break;
    }
    return t;
}

}  // namespace engine
