#include "data/tables/Range.h"

#include <cstdlib>

namespace Vantor::Quillan {

ENGINE_REGISTER(Range)

int32_t Range::Amount() const {
    // In 64 bits, so that the widest ranges wrap instead of overflowing.
    const int64_t span = std::llabs(static_cast<int64_t>(MaxValue_) - MinValue_) + 1;
    return static_cast<int32_t>(static_cast<uint32_t>(span));
}

}  // namespace Vantor::Quillan
