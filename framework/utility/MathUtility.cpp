#include "framework/utility/MathUtility.h"

#include <cmath>

namespace Vantor {

bool MathUtility::Approximately(float a, float b, float epsilon) { return std::fabs(a - b) < epsilon; }

int64_t MathUtility::ClampLong(int64_t value, int64_t min, int64_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace Vantor
