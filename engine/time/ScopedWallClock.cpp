#include "engine/time/ScopedWallClock.h"

namespace engine {

ScopedWallClock::ScopedWallClock(DateTime now, TimeSpan offset)
    : clock_(std::make_shared<FixedWallClock>(now, offset)), previous_(WallClock::Install(clock_)) {}

ScopedWallClock::~ScopedWallClock() { WallClock::Install(previous_); }

}  // namespace engine
