#pragma once
// Small numeric helpers used beside the time helpers.

#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Vantor {

class MathUtility {
public:
    // |a - b| < epsilon, strictly: an epsilon of 0 is never approximately equal.
    static bool Approximately(float a, float b, float epsilon);
    // min when value < min, else max when value > max, else value (min is checked first, so an
    // inverted range gives min).
    static int64_t ClampLong(int64_t value, int64_t min, int64_t max);

    // Barycentric test; points on an edge or a corner are inside. A degenerate triangle (its
    // corners on one line) contains nothing.
    static bool CheckPointInTriangle(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
    static bool CheckPointInTriangle(engine::Vector3 point, engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);

    // Fisher-Yates with the current runtime's random source, so a seeded runtime shuffles the same
    // way every run. Main thread; InvalidOperationError without a runtime.
    template <std::ranges::random_access_range List>
        requires std::ranges::sized_range<List>
    static void Shuffle(List&& list) {
        engine::Random& random = EngineRandom();
        const auto first = std::ranges::begin(list);
        for (auto n = static_cast<int>(std::ranges::size(list)); n >= 2; --n) {
            std::ranges::iter_swap(first + random.Int(0, n), first + (n - 1));
        }
    }

    template <class T>
    static void Swap(T& lhs, T& rhs) {
        using std::swap;
        swap(lhs, rhs);
    }

    // The current runtime's random source; InvalidOperationError without a runtime.
    static engine::Random& EngineRandom();
};

}  // namespace Vantor
