#include "services/server/WeightedPick.h"

namespace Vantor::Quillan {

void WeightedPick::Add(size_t position, float weight) {
    // Written so that a weight that is not a number is left out too.
    if (!(weight > 0.0f)) return;
    sums_.push_back({Total() + weight, position});
}

std::optional<size_t> WeightedPick::At(float roll) const {
    for (const Sum& sum : sums_) {
        if (sum.sum >= roll) return sum.position;
    }
    return std::nullopt;
}

std::optional<size_t> WeightedPick::Draw(engine::Random& random) const {
    if (Empty()) return std::nullopt;
    return At(random.Float(0.0f, Total()));
}

}  // namespace Vantor::Quillan
