#include "framework/loading/IntDataColumn.h"

#include <cmath>
#include <limits>

namespace Vantor {

ENGINE_REGISTER(IntDataColumn)

int32_t IntDataColumn::GetInterpolatedValue(int32_t start, int32_t end, float t) const {
    const float value = (1.0f - t) * static_cast<float>(start) + t * static_cast<float>(end);
    // nearbyint rounds halves to even in the default rounding mode.
    const float rounded = std::nearbyint(value);
    // Near the 32-bit limits the float may round past them: clamp rather than overflow.
    if (!(rounded >= -2147483648.0f)) return std::numeric_limits<int32_t>::min();
    if (rounded >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

}  // namespace Vantor
