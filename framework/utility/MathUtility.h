#pragma once
// Small numeric helpers used beside the time helpers.

#include <cstdint>
#include <utility>

namespace Vantor {

class MathUtility {
public:
    // |a - b| < epsilon, strictly: an epsilon of 0 is never approximately equal.
    static bool Approximately(float a, float b, float epsilon);
    // min when value < min, else max when value > max, else value (min is checked first, so an
    // inverted range gives min).
    static int64_t ClampLong(int64_t value, int64_t min, int64_t max);

    template <class T>
    static void Swap(T& lhs, T& rhs) {
        using std::swap;
        swap(lhs, rhs);
    }
};

}  // namespace Vantor
